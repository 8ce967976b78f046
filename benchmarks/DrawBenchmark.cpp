// A frame with its picture, at 540x960, on whatever OpenGL driver draws off screen.
#include "Siege.h"

#include "engine/app/Application.h"
#include "engine/graphics/DrawList.h"
#include "platform/Renderer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace hexward {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kTowers = 40;
constexpr int kSeconds = 10;
// Until every sprite and letter has been rasterised, and the driver has compiled its programs.
constexpr int kWarmUpFrames = 60;

void DrawnFrame(benchmark::State& state) {
    Siege siege(kTowers, static_cast<int>(state.range(0)));
    // Reading the picture back makes the driver finish it, and costs about what showing it in a window does.
    const auto drawFrame = [&] {
        siege.Step();
        return siege.game.Capture();
    };
    for (int frame = 0; frame < kWarmUpFrames; ++frame) drawFrame();
    if (const char* file = std::getenv("HEXWARD_BENCH_SHOT")) drawFrame().SavePng(file);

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
BENCHMARK(DrawnFrame)->Arg(300)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace hexward
