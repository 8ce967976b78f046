/*
 * Makes each bar an entity of its own, tied to its enemy only through the component. Creation and
 * the per-frame update share Follow, so a new bar starts with the right place and length.
 */
#include "game/enemies/EnemyHealthBarService.h"

#include "engine/ecs/World.h"
#include "game/services/EnemyData.h"

namespace hexward {
namespace {

constexpr float kDefaultOffsetY = 0.2f;

}  // namespace

void EnemyHealthBarService::GenerateEnemyHealthBar(World& world, const EntityQuad& look, Entity enemy,
                                                   const EnemyData& data) {
    const EnemyHealthBarComponent bar{
        .enemy = enemy,
        .healthWhenCreated = data.getHealth(),
        .offsetX = data.healthBarOffset.x,
        .offsetY = data.healthBarOffset.y != 0 ? data.healthBarOffset.y : kDefaultOffsetY,
    };
    // The bar is drawn before its system first sees it, and would flash up at the origin.
    WorldMatrix matrix;
    // The enemy may be gone by the time this is called, and then no bar is made.
    if (!Follow(world, bar, matrix)) return;

    const Entity entity = world.Create();
    world.Add(entity, look);
    world.Add(entity, matrix);
    world.Add(entity, bar);
}

bool EnemyHealthBarService::Follow(World& world, const EnemyHealthBarComponent& bar, WorldMatrix& matrix) {
    const auto* transform = world.Find<LocalTransform>(bar.enemy);
    const auto* info = world.Find<EnemyInfo>(bar.enemy);
    if (!transform || !info) return false;

    // With 3 of 4 health left the width is 0.25 * 3 / 4 = 0.1875. The divisor must not be 0; the
    // spawner asks for bars only above 1 health.
    const Vec3 scale = NewScale(static_cast<float>(info->health), static_cast<float>(bar.healthWhenCreated));
    matrix.value = {Vec4{scale.x, 0, 0, 0}, Vec4{0, scale.y, 0, 0}, Vec4{0, 0, scale.z, 0},
                    Vec4{transform->position + Vec3{bar.offsetX, bar.offsetY, 0}, 1}};
    return true;
}

}  // namespace hexward
