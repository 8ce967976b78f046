// What the player must achieve to unlock each tower type and its upgrades.
#pragma once

#include "game/model/Enums.h"

#include <vector>

namespace hexward {

class Data;

struct TowerUnlockTreshold {
    TowerType type{};
    // The player level from which it can be built.
    unsigned unlockAtLevel = 0;
    // The total damage that unlocks tower level 2, then level 3.
    std::vector<int> damageToUnlockUpgrade;
};

struct ScriptableGameUnlockTresholds {
    int pointsToOneXP = 0;
    std::vector<TowerUnlockTreshold> towerTresholds;
};

void Parse(const Data& data, TowerUnlockTreshold& treshold);
void Parse(const Data& data, ScriptableGameUnlockTresholds& asset);

}  // namespace hexward
