// Runs the application in real time in a window.
#pragma once

namespace hexward {

class Application;
class Renderer;
class Window;

// Returns when the player closes the window or the game quits.
void RunMainLoop(Application& application, const Window& window, Renderer& renderer);

}  // namespace hexward
