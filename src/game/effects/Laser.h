// Where a beam leaves the screen.
#pragma once

#include "engine/core/AppStatic.h"
#include "engine/core/Math.h"

namespace hexward {

class Camera;

struct Laser {
    // The screen's corners in the world. "Top" is pixel row 0, which the player sees at the bottom.
    static inline Vec3& leftTop = AppStatic(0.f);
    static inline Vec3& leftBottom = AppStatic(0.f);
    static inline Vec3& rightTop = AppStatic(0.f);
    static inline Vec3& rightBottom = AppStatic(0.f);

    // To be called whenever the camera has been fitted to a board.
    static void SetScreenPoints(const Camera& camera);
    // Where the ray from `start` through `enemy` first crosses an edge, or the origin if it crosses none.
    static Vec3 GetScreenPoint(Vec3 start, Vec3 enemy);
};

}  // namespace hexward
