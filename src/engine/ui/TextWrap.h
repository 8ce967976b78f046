// Breaks a text into lines that fit a width.
#pragma once

#include "engine/graphics/FontMetrics.h"

#include <string_view>
#include <vector>

namespace hexward {

// Widths are for a font size of 1.
struct TextLine {
    std::string_view text;
    float width = 0;
};

// Breaks at every newline, and between words where it must; a word longer than a line is cut. The lines are views of
// `text`, without the spaces they were broken at. There is always at least one.
std::vector<TextLine> WrapText(std::string_view text, FontWeight weight, float maxWidth);

}  // namespace hexward
