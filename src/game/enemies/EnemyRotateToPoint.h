// Turns each triangle to face the hexagon that it is walking to.
#pragma once

#include "engine/ecs/System.h"

namespace hexward {

class EnemyRotateToPoint : public System {
public:
    void Update(World& world, float dt) override;
};

}  // namespace hexward
