// A placement in the plane: rotation, scale and position as two axes and an origin.
#pragma once

#include "engine/core/Math.h"

#include <cmath>

namespace hexward {

struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    // Scales, then turns anticlockwise, then moves.
    static Affine Of(Vec2 position, float radians = 0, Vec2 scale = {1, 1}) {
        const Vec2 along{std::cos(radians), std::sin(radians)};
        return {along * scale.x, Vec2{-along.y, along.x} * scale.y, position};
    }

    // What a placement in space looks like from the front. An all-zero rotation counts as none.
    static Affine Of(const Vec3& position, const Quat& q, const Vec3& scale) {
        const Vec2 right{1 - 2 * (q.y * q.y + q.z * q.z), 2 * (q.x * q.y + q.w * q.z)};
        const Vec2 up{2 * (q.x * q.y - q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z)};
        return {right * scale.x, up * scale.y, Vec2(position)};
    }

    Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 operator()(Vec2 point) const { return origin + Direction(point); }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), (*this)(inner.origin)};
    }

    float Determinant() const { return x.x * y.y - x.y * y.x; }
    // How much longer things get, averaged over both axes.
    float Scale() const { return std::sqrt(std::abs(Determinant())); }

    // A placement that flattens everything has no inverse, and gives the identity.
    Affine Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) return {};
        Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
};

// The upright box around a placed rectangle.
inline Rect BoundsOf(const Rect& area, const Affine& placement) {
    const Vec2 size = glm::abs(placement.x * area.width) + glm::abs(placement.y * area.height);
    return RectOf(placement(area.Centre()) - size / 2.0f, size);
}

}  // namespace hexward
