// From the launch of the real program until the menu can be seen in its window.
#include "window/VirtualDisplay.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace hexward {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 30s;

// The empty display is black, and the menu's sky is not.
bool ShowsAnything(const Bitmap& picture) {
    return std::ranges::any_of(picture.pixels, [](const Bitmap::Pixel& pixel) { return pixel[2] != 0; });
}

void MenuUp(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) {
        const TempFolder folder;
        const VirtualDisplay display({});
        const auto start = std::chrono::steady_clock::now();
        const auto elapsed = [start] { return std::chrono::steady_clock::now() - start; };
        const Process game(fmt::format("{} '{}' --prefs '{}' 2>/dev/null", display.Prefix(), HEXWARD_PROGRAM,
                                       folder.Path("prefs.json")));
        while (!ShowsAnything(display.Capture())) {
            if (elapsed() > kPatience) return state.SkipWithError("the menu never came up");
            std::this_thread::sleep_for(10ms);
        }
        state.SetIterationTime(std::chrono::duration<double>(elapsed()).count());
    }
}
BENCHMARK(MenuUp)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hexward
