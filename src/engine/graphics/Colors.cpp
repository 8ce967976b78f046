/*
 * Converts colours to and from HSV, counting hue in sixths of the wheel: red at 0, green at 2,
 * blue at 4.
 */
#include "engine/graphics/Colors.h"

#include <algorithm>
#include <cmath>

namespace hexward {

Hsv ToHsv(const Color& color) {
    const float high = std::max({color.r, color.g, color.b});
    const float range = high - std::min({color.r, color.g, color.b});
    if (range <= 0 || high <= 0) return {0, 0, high};

    float sixths = 4 + (color.r - color.g) / range;
    if (high == color.g) sixths = 2 + (color.b - color.r) / range;
    if (high == color.r) sixths = (color.g - color.b) / range;
    // Reds that lean to blue come out negative: (1, 0, 0.5) gives -0.5, which wraps to 5.5 sixths.
    return {(sixths < 0 ? sixths + 6 : sixths) / 6, range / high, high};
}

Color ToRgb(const Hsv& hsv) {
    const float sixths = (hsv.hue - std::floor(hsv.hue)) * 6;
    const auto channel = [&](float shift) {
        // Green has 2 sixths: shift 3 makes k 5 and leaves that channel full.
        const float k = std::fmod(sixths + shift, 6.f);
        return hsv.value * (1 - hsv.saturation * std::clamp(std::min(k, 4 - k), 0.f, 1.f));
    };
    return {channel(5), channel(3), channel(1), 1};
}

}  // namespace hexward
