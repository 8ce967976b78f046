// The geometry that the weapons share. Angles are degrees, anticlockwise from the x axis.
#pragma once

#include "engine/core/Math.h"

namespace hexward::MathTools {

// The point moved by the distance `multipler` along `angle`, in the board plane.
inline Vec3 GetRelativeVector(Vec3 point, float angle, float multipler) {
    const float radians = angle * kDegreesToRadians;
    return {point.x + multipler * std::cos(radians), point.y + multipler * std::sin(radians), point.z};
}

// Where something with this rotation faces. Sprites face up, so no rotation gives 90.
inline float GetAngleFromQuaternion(const Quat& q) {
    return std::atan2(2 * (q.x * q.y + q.z * q.w), 1 - 2 * (q.y * q.y + q.z * q.z)) * kRadiansToDegrees + 90;
}

// Infinite, or not a number, for a vertical line.
inline float GetLineSlope(Vec3 point1, Vec3 point2) {
    return (point1.y - point2.y) / (point1.x - point2.x);
}

}  // namespace hexward::MathTools
