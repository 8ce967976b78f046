// All that the game's loop does in a frame, in a 540x960 window on a virtual display, and so on software OpenGL.
#include "Siege.h"
#include "engine/app/Application.h"
#include "platform/Renderer.h"
#include "platform/Window.h"
#include "window/VirtualDisplay.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace hexward {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kTowers = 40;
constexpr int kEnemies = 300;
constexpr int kSeconds = 10;
// Until every sprite and letter has been rasterised, and the driver has compiled its programs.
constexpr int kWarmUpFrames = 60;

void DrawnFrame(benchmark::State& state, bool ripples) {
    Siege siege(kTowers, kEnemies);
    Scenes::Get().Root().At("View/Camera/Mesh").SetActive(ripples);

    const VirtualDisplay display({});
    setenv("SDL_VIDEODRIVER", "x11", true);
    setenv("DISPLAY", display.Name().c_str(), true);
    const Window window(WindowSize{});
    Renderer renderer(window.Handle(), siege.game.GetFonts());
    DrawList list;
    const auto drawFrame = [&] {
        siege.Step();
        Application::Get().Draw(list);
        renderer.Draw(list, Screen::Get().Size());
        renderer.Present();
    };
    for (int frame = 0; frame < kWarmUpFrames; ++frame) drawFrame();
    if (const char* file = std::getenv("HEXWARD_BENCH_SHOT")) display.Capture().SavePng(file);

    std::vector<double> milliseconds;
    siege.Measure(state, kSeconds, [&] {
        const auto start = std::chrono::steady_clock::now();
        drawFrame();
        milliseconds.push_back(Milliseconds(std::chrono::steady_clock::now() - start).count());
    });
    std::ranges::sort(milliseconds);
    state.counters["medianMs"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99Ms"] = milliseconds[milliseconds.size() * 99 / 100];
}

// The driver draws on threads of its own.
void OnAllThreads(benchmark::internal::Benchmark* run) {
    run->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}
BENCHMARK_CAPTURE(DrawnFrame, plain, false)->Apply(OnAllThreads);
// With the setting that lays a rippling lattice under the board.
BENCHMARK_CAPTURE(DrawnFrame, ripples, true)->Apply(OnAllThreads);

}  // namespace
}  // namespace hexward
