// The size of a window or a screenshot, and the game screen that goes with its shape.
#pragma once

#include <string_view>

namespace hexward {

struct WindowSize {
    int width = 540;
    int height = 960;

    // Reads a text such as "540x960". Throws for any other text, and for a size that no display has.
    static WindowSize FromText(std::string_view text);

    // The height of the game's screen, whose width is fixed, in a window of this shape, and at least 4/3 of that width.
    int ScreenHeight() const;
};

}  // namespace hexward
