/*
 * Turns a share of elapsed time into a share of progress. Eased settles both ends itself, then
 * picks time unchanged, a slow-starting curve as it is, or one passed through Out, which runs it
 * backwards, or InOut, which joins both forms at half time. The base curves thus see only values
 * from 0 to 1, which the root in Circ relies on.
 */
#include "engine/ui/Easing.h"

#include <cmath>
#include <numbers>

namespace hexward {
namespace {

// Each family is written once, as its slow-starting form, and mirrored for the others.
using Curve = float (*)(float);

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Quint(float t) {
    return Quad(t) * Cubic(t);
}

float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float Back(float t) {
    constexpr float kOvershoot = 1.70158f;
    // Negative while t is below about 0.63: at t = 0.5 it gives 0.25 * -0.35, about -0.09.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return Expo(t) * std::cos((t - 1) * 2 * std::numbers::pi_v<float> / kPeriod);
}

float Out(Curve in, float t) {
    return 1 - in(1 - t);
}

float InOut(Curve in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease curve, float t) {
    // Expo(0) is 2^-10 rather than 0, so a curve built on it needs these exits to begin and end
    // exactly.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (curve) {
        case Ease::linear: break;
        case Ease::easeInOutQuad: return InOut(Quad, t);
        case Ease::easeInOutCubic: return InOut(Cubic, t);
        case Ease::easeOutQuint: return Out(Quint, t);
        case Ease::easeInOutQuint: return InOut(Quint, t);
        case Ease::easeInOutExpo: return InOut(Expo, t);
        case Ease::easeOutCirc: return Out(Circ, t);
        case Ease::easeInOutCirc: return InOut(Circ, t);
        case Ease::easeInBack: return Back(t);
        case Ease::easeOutElastic: return Out(Elastic, t);
    }
    return t;
}

}  // namespace hexward
