// The player's progress across levels.
#pragma once

#include "game/model/Enums.h"

#include <string_view>
#include <vector>

namespace hexward {

// The preference that holds it. Every key that begins like this is kept for it.
inline constexpr std::string_view kPlayerDataKey = "PlayerData";

// What all the towers of a type have ever dealt, up to its last unlock threshold.
struct TowerStatistic {
    TowerType type{};
    int totalDamage = 0;
};

struct ScriptablePlayerData {
    int level = 0;
    // Still missing.
    int xpToNextLevel = 0;
    // In the order in which they were first added.
    std::vector<TowerStatistic> towerStatistics;

    const std::vector<TowerStatistic>& GetTowerStatistic() const { return towerStatistics; }
    void AddTowerStatistic(TowerStatistic statistic) { towerStatistics.push_back(statistic); }
};

// One slot of the workshop.
struct TowerSlot {
    TowerType type{};
    bool isLock = false;
    bool isSet = false;
};

}  // namespace hexward
