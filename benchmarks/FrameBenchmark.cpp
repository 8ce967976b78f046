// One whole frame of the game in a crowded wave, less the drawing.
#include "Siege.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace hexward {
namespace {

constexpr int kTowers = 60;
constexpr int kSeconds = 60;

// Of the whole process so far, so it speaks for one scene only when nothing larger ran before.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void MeasureFrames(benchmark::State& state, Siege::Mix mix) {
    Siege siege(kTowers, static_cast<int>(state.range(0)), mix);
    siege.Measure(state, kSeconds, [&] { siege.Step(); });
    state.counters["peakMB"] = PeakMegabytes();
}

void Frame(benchmark::State& state) {
    MeasureFrames(state, Siege::Mix::OneWormhole);
}
BENCHMARK(Frame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Every blast and beam that finds a heap hits thousands at once.
void Heaps(benchmark::State& state) {
    MeasureFrames(state, Siege::Mix::Even);
}
BENCHMARK(Heaps)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hexward
