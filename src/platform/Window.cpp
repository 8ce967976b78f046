/*
 * Starts SDL's video, opens the game window and answers questions about it and its display. The
 * Video member is built before the window and destroyed after it, so a missing display is reported
 * before a window is tried, and the window never outlives the video.
 */
#include "platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <string>

namespace hexward {
namespace {

constexpr int kUsualRefreshRate = 60;
// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.94f;

// With no display SDL quietly falls back on a driver that shows nothing. Only someone who names it wants that.
bool FellBackOnBlindDriver() {
    // Needs the video to be running: otherwise SDL returns null, which a string_view cannot be
    // made from.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy") && !(asked && driver == asked);
}

WindowSize SizeThatFitsDisplay() {
    const WindowSize usual;
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return usual;
    // One scale for both sides keeps the shape. A display half as wide as the usual size gives at
    // most 0.47, and a large one gives 1, never more.
    const float scale =
        std::min({1.0f, kShareOfDisplay * room.w / usual.width, kShareOfDisplay * room.h / usual.height});
    return {static_cast<int>(usual.width * scale), static_cast<int>(usual.height * scale)};
}

SDL_Window* Open(WindowSize size) {
    SDL_Window* window = SDL_CreateWindow("Hexward", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                          size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
    return window;
}

}  // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw NoDisplayError(std::string("There is no display to open a window on: ") + SDL_GetError());
    }
    if (FellBackOnBlindDriver()) {
        // The destructor does not run for a constructor that throws, so the video is stopped here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw NoDisplayError("There is no display to open a window on");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(std::optional<WindowSize> size)
    : window(Open(size ? *size : SizeThatFitsDisplay()), SDL_DestroyWindow) {}

Vec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(Handle(), &size.x, &size.y);
    return size;
}

bool Window::IsMinimised() const {
    return SDL_GetWindowFlags(Handle()) & SDL_WINDOW_MINIMIZED;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode;
    // SDL gives a rate of 0 when it does not know it, so success alone is not enough.
    const bool known =
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(Handle()), &mode) == 0 && mode.refresh_rate > 0;
    return known ? mode.refresh_rate : kUsualRefreshRate;
}

}  // namespace hexward
