/*
 * Keeps the screen's corners as world points, and finds a beam's exit by crossing it with the
 * lines through them. The corners have to be set before the first beam is asked for.
 */
#include "game/effects/Laser.h"

#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "game/effects/LineFormula.h"

#include <limits>

namespace hexward {

void Laser::SetScreenPoints(const Camera& camera) {
    const Vec2 size = Screen::Get().Size();
    leftTop = camera.ScreenToWorld({0, 0});
    leftBottom = camera.ScreenToWorld({0, size.y});
    rightTop = camera.ScreenToWorld({size.x, 0});
    rightBottom = camera.ScreenToWorld(size);
}

Vec3 Laser::GetScreenPoint(Vec3 start, Vec3 enemy) {
    const LineFormula edges[] = {
        {leftTop, leftBottom}, {rightTop, rightBottom}, {leftTop, rightTop}, {rightBottom, leftBottom}};
    const LineFormula beam(start, enemy);

    Vec3 nearest{0};
    float best = std::numeric_limits<float>::max();
    // The edges have no ends here, so a beam may also cross them beyond the corners. From a start
    // on the screen, the nearest crossing ahead is the true exit.
    for (const LineFormula& edge : edges) {
        const auto cross = beam.CrossPoint(edge);
        if (!cross || !beam.IsAhead(*cross)) continue;
        if (const float distance = PlanarDistanceSquared(start, *cross); distance < best) {
            nearest = *cross;
            best = distance;
        }
    }
    return nearest;
}

}  // namespace hexward
