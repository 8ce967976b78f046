/*
 * Turns an emitter's formulas, worked out for one particle's inputs, into a single call on the
 * draw list. Colour and opacity come first, so an invisible particle is dropped before its place
 * is computed. All three shapes share the same positioning: x and y, bent along a path if there is
 * one, then pushed out by a radius. A curve repeats that positioning for each of its points.
 */
#include "engine/graphics/ParticleShapes.h"

#include "engine/graphics/Colors.h"

#include <algorithm>

namespace hexward {
namespace {

Color ColorAt(const Emitter& emitter, const EffectValues& values, float life) {
    if (emitter.colors.empty()) return {1, 1, 1, 1};
    const auto stop = [&](std::size_t index) {
        // At life 1, `before + 1` lies one past the last stop, and this brings it back.
        const auto& choice = emitter.colors[std::min(index, emitter.colors.size() - 1)];
        if (!choice.parameter) return choice.value;
        const Vec4& vector = values.vectors[*choice.parameter];
        return Color{vector.x, vector.y, vector.z, std::min(vector.w, 1.f)};
    };
    const float place = life * static_cast<float>(emitter.colors.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Mixed(stop(before), stop(before + 1), place - static_cast<float>(before));
}

// The four points are those of a cubic Bezier curve.
Vec2 OnPath(const std::array<std::size_t, 4>& along, const EffectValues& values, Vec2 place) {
    const auto point = [&](std::size_t i) { return Vec2(values.vectors[along[i]]); };
    const float t = place.x, r = 1 - t;
    // `place.x` is the share of the way along the curve: 0 gives the first point and 1 the last.
    const Vec2 onCurve = r * r * (r * point(0) + 3 * t * point(1)) + t * t * (3 * r * point(2) + t * point(3));
    const Vec2 chord = point(3) - point(0);
    const float length = glm::length(chord);
    // `place.y` shifts the point at right angles to the straight line between the ends, not to the
    // curve itself. When the ends coincide there is no such direction, and the shift is dropped.
    return length > 0 ? onCurve + Vec2{-chord.y, chord.x} * (place.y / length) : onCurve;
}

Vec2 PositionOf(const Emitter& emitter, const EffectValues& values, const Formula::Inputs& inputs, float degrees) {
    Vec2 position{emitter.x(inputs), emitter.y(inputs)};
    if (emitter.along) position = OnPath(*emitter.along, values, position);
    const float radius = emitter.radius(inputs);
    if (radius == 0) return position;
    return position + radius * Vec2{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

// Takes its own copy of the inputs because it rewrites `kCurve` for each point. Width and softness
// are worked out once, before that, and hold for the whole curve.
void DrawCurve(DrawList& list, const Emitter& emitter, const EffectValues& values, Formula::Inputs inputs,
               const Paint& paint) {
    const float width = emitter.width(inputs);
    const float softness = emitter.softness(inputs);
    std::array<Vec2, EffectRecipe::kMaxSegments + 1> points;
    for (int i = 0; i <= emitter.segments; ++i) {
        inputs.variables[Formula::kCurve] = static_cast<float>(i) / static_cast<float>(emitter.segments);
        points[i] = PositionOf(emitter, values, inputs, emitter.angle(inputs));
    }
    list.Polyline(std::span(points).first(emitter.segments + 1), width, paint, softness);
}

}  // namespace

void DrawParticle(DrawList& list, const Emitter& emitter, const EffectValues& values, Formula::Inputs inputs,
                  float opacity) {
    const Color color = ColorAt(emitter, values, inputs.variables[Formula::kLife]);
    const Paint paint{Faded(color, emitter.alpha(inputs) * opacity), emitter.blend, emitter.glow};
    if (paint.color.a <= 0) return;
    if (emitter.shape == Emitter::Shape::Curve) return DrawCurve(list, emitter, values, inputs, paint);

    const float angle = emitter.angle(inputs);
    const Vec2 position = PositionOf(emitter, values, inputs, angle);
    // The rotation is added to the angle at which the radius pushes the particle out, so it is
    // relative to the outward direction.
    const float facing = glm::radians(angle + emitter.rotation(inputs));
    const float size = emitter.size(inputs);
    if (emitter.shape == Emitter::Shape::Ring) {
        return list.Arc(position, size / 2, emitter.width(inputs), facing, glm::radians(emitter.arc(inputs)), paint,
                        emitter.softness(inputs));
    }

    const Affine outer = list.transform;
    list.transform = outer * Affine::Of(position, facing, {size * emitter.stretch(inputs), size});
    const Sprite sprite = emitter.sprite.parameter ? values.sprites[*emitter.sprite.parameter] : emitter.sprite.value;
    // A unit square about the origin: the transform gives it its size, so size 2 with stretch 3
    // shows 6 by 2.
    list.Image(sprite, {-0.5f, -0.5f, 1, 1}, paint);
    list.transform = outer;
}

}  // namespace hexward
