/*
 * Holds a line as slope and intercept for its readers, and as an origin and direction in double
 * precision for its own calculations.
 */
#include "game/effects/LineFormula.h"

#include <fmt/core.h>

#include <limits>

namespace hexward {
namespace {

double Cross(glm::dvec2 u, glm::dvec2 v) {
    return u.x * v.y - u.y * v.x;
}

}  // namespace

LineFormula::LineFormula(Vec3 p1, Vec3 p2) : isVertical(p1.x == p2.x), origin(p1), direction(glm::dvec2(p2) - origin) {
    // Without a direction the line would count as parallel to all others. Upwards agrees with
    // isVertical, which is true for equal points.
    if (direction == glm::dvec2(0)) direction = {0, 1};
    a = isVertical ? std::numeric_limits<float>::infinity() : (p1.y - p2.y) / (p1.x - p2.x);
    b = isVertical ? p1.x : p1.y - p1.x * a;
    isHorizontal = a == 0;
}

std::optional<Vec3> LineFormula::CrossPoint(const LineFormula& line) const {
    const double divergence = Cross(direction, line.direction);
    if (divergence == 0) return std::nullopt;
    // From (0, 0) along (1, 1), against a line from (2, 0) along (0, 1): the divergence is 1 and
    // the factor 2 / 1, which gives (2, 2).
    const glm::dvec2 point = origin + direction * (Cross(line.origin - origin, line.direction) / divergence);
    // So nearly parallel that they meet further out than a float reaches.
    if (!(glm::length(point) <= std::numeric_limits<float>::max())) return std::nullopt;
    return Vec3(point, 0);
}

bool LineFormula::IsAhead(Vec3 point) const {
    return glm::dot(glm::dvec2(point) - origin, direction) >= 0;
}

std::string LineFormula::ToString() const {
    if (isVertical) return fmt::format("x = {}", b);
    if (isHorizontal) return fmt::format("y = {}", b);
    return fmt::format("y = {}x {}", a, b);
}

}  // namespace hexward
