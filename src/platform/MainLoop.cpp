#include "platform/MainLoop.h"

#include "engine/app/Application.h"
#include "engine/graphics/DrawList.h"
#include "platform/InputTranslator.h"
#include "platform/Renderer.h"
#include "platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace hexward {
namespace {

using RealClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

// After a stall the game slows down rather than leap ahead.
constexpr float kLongestFrameSeconds = 0.1f;

// Frames that the display cannot show would only burn power, and not every driver waits for the display itself.
// The margin lets one that does set the pace: sleeping a moment too long would miss a whole refresh.
Duration ShortestFrame(const Window& window) {
    constexpr int kMargin = 2;
    return Duration(1.0f / std::clamp(Clock::Get().targetFrameRate, 1, window.RefreshRate() + kMargin));
}

void Handle(const SDL_Event& event, Application& application, Renderer& renderer) {
    if (event.type == SDL_QUIT) application.Quit();
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) renderer.ForgetTextures();
}

}  // namespace

void RunMainLoop(Application& application, const Window& window, Renderer& renderer) {
    InputTranslator translator(Screen::Get().Size());
    DrawList list;
    auto lastStart = RealClock::now();

    while (!application.IsQuitRequested()) {
        const auto start = RealClock::now();
        for (SDL_Event event; SDL_PollEvent(&event);) {
            Handle(event, application, renderer);
            if (const auto input = translator.Translate(event, window.Size())) Input::Get().Push(*input);
        }

        application.Step(std::min(Duration(start - lastStart).count(), kLongestFrameSeconds));
        lastStart = start;

        if (!window.IsMinimised()) {
            application.Draw(list);
            renderer.Draw(list, Screen::Get().Size());
            renderer.Present();
        }
        std::this_thread::sleep_for(ShortestFrame(window) - (RealClock::now() - start));
    }
}

}  // namespace hexward
