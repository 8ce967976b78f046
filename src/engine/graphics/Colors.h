// Colour arithmetic, and conversion between red-green-blue and hue-saturation-value.
#pragma once

#include "engine/core/Math.h"

namespace hexward {

// Hue runs from 0 to 1 round the wheel, starting at red.
struct Hsv {
    float hue = 0, saturation = 0, value = 0;
};

Hsv ToHsv(const Color& color);
// The result is opaque. A hue outside 0 to 1 wraps round.
Color ToRgb(const Hsv& hsv);

inline Color Tinted(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

inline Color Faded(const Color& color, float opacity) {
    return {color.r, color.g, color.b, color.a * opacity};
}

inline Color Mixed(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace hexward
