// Turns score into experience at each free time, and announces whatever the player unlocks.
#pragma once

#include "engine/scene/Behaviour.h"

namespace hexward {

// It must start before the TowerStatisticController, whose save at the same free time is to include the experience.
class LevelController : public Behaviour {
    void Start() override;
    void ConvertScore();

    // The score that has become experience so far.
    int lastScore = 0;
};

}  // namespace hexward
