// Keeps each health bar on its enemy, and removes it once the enemy is gone.
#pragma once

#include "engine/ecs/System.h"

namespace hexward {

class EnemyHealthBar : public System {
public:
    void Update(World& world, float dt) override;
};

}  // namespace hexward
