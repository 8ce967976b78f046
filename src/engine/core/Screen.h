// The game's screen: 1080 pixels wide whatever the window's resolution, with its origin at the bottom left.
#pragma once

#include "engine/core/Facility.h"
#include "engine/core/Math.h"

namespace hexward {

struct Screen : Facility<Screen> {
    static constexpr int width = 1080;

    explicit Screen(int height = 1920) : height(height), safeArea(Area()) {}

    Vec2 Size() const { return {width, height}; }
    Rect Area() const { return RectOf({0, 0}, Size()); }

    const int height;
    // The part that no notch or rounded corner hides.
    Rect safeArea;
};

}  // namespace hexward
