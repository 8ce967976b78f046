// Creates the health bars, and works out their size and place.
#pragma once

#include "engine/graphics/EntityGraphics.h"
#include "game/model/Components.h"

namespace hexward {

class World;
struct EnemyData;

namespace EnemyHealthBarService {

// A full bar.
inline constexpr Vec3 START_SCALE{0.25f, 0.025f, 0};

inline Vec3 NewScale(float actualHealth, float healthWhenCreated) {
    return {START_SCALE.x * actualHealth / healthWhenCreated, START_SCALE.y, START_SCALE.z};
}

void GenerateEnemyHealthBar(World& world, const EntityQuad& look, Entity enemy, const EnemyData& data);

// Puts the bar beside its enemy, at the length of its health. False when the enemy is gone.
bool Follow(World& world, const EnemyHealthBarComponent& bar, WorldMatrix& matrix);

}  // namespace EnemyHealthBarService
}  // namespace hexward
