#include "platform/WindowSize.h"

#include "engine/core/Screen.h"
#include "engine/core/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace hexward {
namespace {

constexpr int kShortestSide = 100;
constexpr int kLongestSide = 8192;
// The dialogs and the menu are laid out for a portrait screen, and one of 3 by 4 is the widest that they all fit. A
// wider window shows such a screen with bands beside it, as a window turned wide after start does.
constexpr int kLowestScreen = Screen::width * 4 / 3;

bool ReadSide(std::string_view text, int& side) {
    side = NumberIn<int>(text).value_or(0);
    return side >= kShortestSide && side <= kLongestSide;
}

}  // namespace

WindowSize WindowSize::FromText(std::string_view text) {
    WindowSize size;
    const std::size_t cross = text.find('x');
    if (cross != text.npos && ReadSide(text.substr(0, cross), size.width) &&
        ReadSide(text.substr(cross + 1), size.height)) {
        return size;
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a size such as 540x960, with sides from {} to {}", text,
                                            kShortestSide, kLongestSide));
}

int WindowSize::ScreenHeight() const {
    return std::max((Screen::width * height + width / 2) / width, kLowestScreen);
}

}  // namespace hexward
