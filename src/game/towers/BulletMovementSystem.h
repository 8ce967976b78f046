// Steers the bullets, and removes those that have nowhere left to go. The physics step moves them.
#pragma once

#include "engine/core/AppStatic.h"
#include "engine/core/Math.h"
#include "engine/ecs/System.h"

#include <array>
#include <optional>

namespace hexward {

class Camera;

class BulletMovementSystem : public System {
public:
    // To be called whenever the camera has been fitted to a board: a straight bullet is gone once it leaves that view.
    static void SetScreenCorners(const Camera& camera);

    void Update(World& world, float dt) override;

private:
    static void SteerStraightBullets(World& world);

    // The bottom left and top right of the world that the fitted camera shows; none before a board was fitted.
    static inline std::optional<std::array<Vec2, 2>>& worldPoints = AppStatic();
};

}  // namespace hexward
