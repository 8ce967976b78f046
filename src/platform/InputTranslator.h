// Turns SDL's touch, mouse and key events into the game's input.
#pragma once

#include "engine/input/Input.h"

#include <cstdint>
#include <optional>

union SDL_Event;

namespace hexward {

class InputTranslator {
public:
    explicit InputTranslator(Vec2 screenSize) : screenSize(screenSize) {}

    // Nothing for an event that means nothing to the game.
    std::optional<InputEvent> Translate(const SDL_Event& event, Vec2 windowSize);

private:
    using Kind = InputEvent::Kind;

    std::optional<InputEvent> Finger(Kind kind, const SDL_Event& event, Vec2 windowSize);
    std::optional<InputEvent> PointerAt(Kind kind, Vec2 windowPoint, Vec2 windowSize, bool touch) const;

    Vec2 screenSize;
    // The game has one pointer: the finger that came down first, for as long as it stays down.
    std::optional<std::int64_t> finger;
};

}  // namespace hexward
