#include "game/model/ScriptableWaves.h"

#include "engine/core/Numbers.h"
#include "engine/data/Bounded.h"

#include <algorithm>

namespace hexward {
namespace {

constexpr int kMaxCount = 100'000;
constexpr int kMaxSeconds = 24 * 60 * 60;
// Far more than any level needs, and few enough that a level neither runs out of memory nor stalls as it plays.
constexpr std::size_t kMaxWaves = 1000;
constexpr std::size_t kMaxEntries = 100;

}  // namespace

float Wave::MaxDuration() const {
    int longest = 0;
    for (const EnemyObject& entry : enemyCounts) {
        longest = std::max(longest, SaturatingAdd(entry.durationSeconds, entry.delaySeconds));
    }
    return static_cast<float>(longest);
}

int Wave::EnemyCount() const {
    int total = 0;
    for (const EnemyObject& entry : enemyCounts) {
        if (entry.durationSeconds == 0) total = SaturatingAdd(total, entry.count);
    }
    return total;
}

void Parse(const Data& data, EnemyObject& entry) {
    data.Read("enemy", entry.enemy);
    ReadWithin(data, "count", entry.count, 0, kMaxCount);
    ReadWithin(data, "durationSeconds", entry.durationSeconds, 0, kMaxSeconds);
    ReadWithin(data, "delaySeconds", entry.delaySeconds, 0, kMaxSeconds);
}

void Parse(const Data& data, Wave& wave) {
    ReadWithin(data, "freeSeconds", wave.freeSeconds, 0, kMaxSeconds);
    if (const auto entries = data.Find("enemyCounts")) wave.enemyCounts = ListUpTo<EnemyObject>(*entries, kMaxEntries);
}

void Parse(const Data& data, ScriptableWaves& waves) {
    const Data context = data["context"];
    waves.context = ListUpTo<Wave>(context, kMaxWaves);
    // One that sends no enemy would be won as its waves run out, with nothing for the player to do.
    const bool sendsAny = std::ranges::any_of(waves.context, [](const Wave& wave) {
        return std::ranges::any_of(wave.enemyCounts, [](const EnemyObject& entry) { return entry.count > 0; });
    });
    if (!sendsAny) context.Fail("no wave sends an enemy, so the level would be won without play");
}

}  // namespace hexward
