// The named curves that shape a tween or an animation over its time.
#pragma once

#include "engine/core/EnumNames.h"

namespace hexward {

enum class Ease {
    linear,
    easeInOutQuad,
    easeInOutCubic,
    easeOutQuint,
    easeInOutQuint,
    easeInOutExpo,
    easeOutCirc,
    easeInOutCirc,
    easeInBack,
    easeOutElastic,
};

constexpr auto EnumNames(Ease) {
    return Names("linear", "easeInOutQuad", "easeInOutCubic", "easeOutQuint", "easeInOutQuint", "easeInOutExpo",
                 "easeOutCirc", "easeInOutCirc", "easeInBack", "easeOutElastic");
}

// How far along the curve is at time t: exactly 0 up to t = 0, exactly 1 from t = 1. Some curves overshoot in between.
float Eased(Ease curve, float t);

}  // namespace hexward
