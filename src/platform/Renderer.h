// Turns a draw list into pixels, in a window or off screen.
#pragma once

#include "engine/core/Math.h"
#include "platform/Bitmap.h"

#include <memory>

struct SDL_Window;

namespace hexward {

class DrawList;
class Fonts;

// The constructors throw when nothing can be drawn. The window and the fonts must outlive the renderer.
class Renderer {
public:
    Renderer(SDL_Window* window, const Fonts& fonts);
    // Off screen, this many pixels in size. Needs no display, and starts SDL's video by itself.
    Renderer(int width, int height, const Fonts& fonts);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws a game screen of that size as large as it fits, between black bars.
    void Draw(const DrawList& list, Vec2 screenSize);
    // What has been drawn; call it before Present. `Capture().SavePng(file)` is a screenshot.
    Bitmap Capture() const;
    // Shows what has been drawn. It waits for the display where the driver can, which not all do.
    void Present();
    // For when SDL reports that the graphics device or its targets were reset.
    void ForgetTextures();

private:
    struct State;
    std::unique_ptr<State> state;
};

// Where the game screen lies in a window, in the window's units. Pointer positions are mapped through the same box.
Rect Letterbox(Vec2 screenSize, Vec2 windowSize);

}  // namespace hexward
