// Steers the bullets, and removes those that have nowhere left to go. The physics step moves them.
#pragma once

#include "engine/core/Math.h"
#include "engine/ecs/System.h"

#include <array>
#include <optional>

namespace hexward {

class BulletMovementSystem : public System {
public:
    void Update(World& world, float dt) override;

private:
    void SteerStraightBullets(World& world) const;

    // The bottom left and top right of the world as the first camera saw it.
    std::optional<std::array<Vec2, 2>> worldPoints;
};

}  // namespace hexward
