#include "platform/WindowSize.h"

#include "engine/core/Screen.h"
#include "engine/core/Text.h"

#include <fmt/core.h>

#include <stdexcept>

namespace hexward {
namespace {

constexpr int kShortestSide = 100;
constexpr int kLongestSide = 8192;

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
    return (Screen::width * height + width / 2) / width;
}

}  // namespace hexward
