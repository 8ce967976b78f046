// Gives a slowed enemy its speed back when the slow-down has run out.
#pragma once

#include "engine/ecs/System.h"

namespace hexward {

class EnemySlowDown : public System {
public:
    void Update(World& world, float dt) override;
};

}  // namespace hexward
