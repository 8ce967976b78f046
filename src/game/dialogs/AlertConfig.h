// What an alert shows. A field that is left as it is asks for nothing.
#pragma once

#include "game/dialogs/DialogAnimations.h"

#include <optional>
#include <string>

namespace hexward {

// The way that the pointer points.
enum class CursorAnimation { TOP_TO_BOTTOM, BOTTOM_TO_TOP, RIGHT_TO_LEFT, LEFT_TO_RIGHT };

// A frame round some part of the screen. The rectangle holds its anchored position and its size.
struct RainbowlRect {
    Rect rect;
    Vec2 anchorMin{0};
    Vec2 anchorMax{0};
    Vec2 pivot{0};
};

// An arrow that bounces towards an anchored position.
struct Cursor {
    CursorAnimation cursorAnimation{};
    Vec2 cursorPosition{0};
    Vec2 anchorMin{0};
    Vec2 anchorMax{0};
    Vec2 pivot{0};
};

struct AlertConfig {
    std::optional<std::string> title;
    // In the mark-up of Markup.h.
    std::string description;
    std::optional<std::string> confirmText;
    bool showBackground = false;
    float dialogWidth = 0;
    RainbowlRect rainbowRect;
    Cursor cursor;
    DialogAnimation dialogAnimation;
};

}  // namespace hexward
