// The game's window on the player's display.
#pragma once

#include "engine/core/Math.h"
#include "platform/WindowSize.h"

#include <memory>
#include <optional>
#include <stdexcept>

struct SDL_Window;

namespace hexward {

struct NoDisplayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Window {
public:
    // With no size it has the usual one, or as much of that as fits the display.
    explicit Window(std::optional<WindowSize> size);

    SDL_Window* Handle() const { return window.get(); }
    // In the units of pointer positions, which on a dense display are larger than its pixels.
    Vec2 Size() const;
    bool IsMinimised() const;
    // Of the display that it is on, in frames a second.
    int RefreshRate() const;

private:
    struct Video {
        Video();
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
};

}  // namespace hexward
