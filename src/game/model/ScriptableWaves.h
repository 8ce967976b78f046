// Which enemies a level sends, and when.
#pragma once

#include "game/model/Enums.h"

#include <vector>

namespace hexward {

class Data;

// A run of enemies of one type, evenly spread over its duration.
struct EnemyObject {
    EnemyType enemy{};
    int count = 0;
    int durationSeconds = 0;
    int delaySeconds = 0;

    // Seconds from one spawn to the next. Not finite for a count of 0.
    float SpownInterval() const { return static_cast<float>(durationSeconds) / static_cast<float>(count); }
};

struct Wave {
    // The break after this wave.
    float freeSeconds = 0;
    // These all start together.
    std::vector<EnemyObject> enemyCounts;

    // Seconds until its last entry is over.
    float MaxDuration() const;
    // Of the entries without a duration only.
    int EnemyCount() const;
};

struct ScriptableWaves {
    // In playing order.
    std::vector<Wave> context;
};

void Parse(const Data& data, EnemyObject& entry);
void Parse(const Data& data, Wave& wave);
void Parse(const Data& data, ScriptableWaves& waves);

}  // namespace hexward
