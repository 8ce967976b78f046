// Vectors, colours and rectangles, and the few geometric steps that everything shares.
#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cmath>

namespace hexward {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Cell = glm::ivec2;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesToRadians = 0.017453292f;
inline constexpr float kRadiansToDegrees = 57.29578f;
inline constexpr Quat kNoRotation{1, 0, 0, 0};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    bool operator==(const Color&) const = default;
};

// (x, y) is the bottom left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    bool Contains(Vec2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
    bool operator==(const Rect&) const = default;
};

inline Rect RectOf(Vec2 corner, Vec2 size) {
    return {corner.x, corner.y, size.x, size.y};
}

// Has a negative width or height when the two do not meet.
inline Rect Overlap(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(Vec2{a.x, a.y}, Vec2{b.x, b.y});
    const Vec2 high = glm::min(Vec2{a.x + a.width, a.y + a.height}, Vec2{b.x + b.width, b.y + b.height});
    return RectOf(low, high - low);
}

// An anticlockwise turn in the board plane.
inline Quat RotationAboutZ(float degrees) {
    const float half = degrees * kDegreesToRadians / 2;
    return {std::cos(half), 0, 0, std::sin(half)};
}

// The square of the distance in the board plane, whatever the depths.
inline float PlanarDistanceSquared(Vec3 a, Vec3 b) {
    const Vec2 offset{a - b};
    return glm::dot(offset, offset);
}

// The unit vector along `vector`, or zero when that is too short to have a direction.
inline Vec3 DirectionOf(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 0.00001f ? vector / length : Vec3{0};
}

// One step of at most `distance`, which lands exactly on a target within reach.
inline Vec3 StepTowards(Vec3 from, Vec3 target, float distance) {
    const Vec3 offset = target - from;
    const float squared = glm::dot(offset, offset);
    if (squared == 0 || (distance >= 0 && squared <= distance * distance)) return target;
    return from + offset / std::sqrt(squared) * distance;
}

}  // namespace hexward
