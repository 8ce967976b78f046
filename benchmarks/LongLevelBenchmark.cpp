// An hour of one battle in which towers are sold and rebuilt all the time, to show that no bookkeeping grows.
#include "Siege.h"
#include "engine/core/Clock.h"
#include "engine/ecs/World.h"
#include "engine/scene/Scenes.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace hexward {
namespace {

constexpr int kTowers = 60;
constexpr int kEnemies = 300;
constexpr double kHalfHour = 1800;

void Count(benchmark::UserCounters& counters, const std::string& prefix) {
    const auto heap = mallinfo2();
    // Blocks in use from the heap proper, plus those that malloc mapped on their own.
    counters[prefix + "heapKB"] = static_cast<double>((heap.uordblks + heap.hblkhd) / 1024);
    counters[prefix + "entities"] = static_cast<double>(World::Get().Count());
    counters[prefix + "subscriptions"] = static_cast<double>(Connection::ActiveCount());
    Scenes::Get().Root().ForEachInTree([&](const SceneObject&) { counters[prefix + "objects"] += 1; });
}

void LongLevel(benchmark::State& state) {
    Siege siege(kTowers, kEnemies);
    for ([[maybe_unused]] auto run : state) {
        for (const char* prefix : {"30min.", "60min."}) {
            const double end = Clock::Get().Time() + kHalfHour;
            // Nothing here steps the game itself. The clock moves in the frames that the upgrades
            // take inside RebuildOldestTower, so each half hour overruns by part of one rebuild,
            // and the second starts where the first stopped.
            while (Clock::Get().Time() < end) {
                siege.RebuildOldestTower();
                state.counters["rebuilt"] += 1;
            }
            Count(state.counters, prefix);
        }
    }
}
// One iteration is already the whole hour, and more would add to the same counters.
BENCHMARK(LongLevel)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace hexward
