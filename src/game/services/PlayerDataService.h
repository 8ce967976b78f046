// Keeps the player's level, experience and tower statistics, and stores them in the preferences when asked.
#pragma once

#include "engine/core/AppStatic.h"
#include "game/model/ScriptablePlayerData.h"

#include <optional>

namespace hexward {

class PlayerDataService {
public:
    static constexpr int LEVEL_MULTIPLIER = 1000;
    static constexpr std::string_view PLAYER_PREFS_KEY = kPlayerDataKey;

    // Every statistic in it is of a known tower type.
    static inline std::optional<ScriptablePlayerData>& data = AppStatic();

    // Loads the stored progress, unless it is loaded already. A text that cannot be read is logged and kept under
    // another key, and the player starts anew.
    static void Initialize(bool reimport);
    // Nothing else writes the preference.
    static void Save();

    // The experience that it takes to get there from the level before.
    static int GetXpToLevel(int level);
    static float GetTotalLevelXP(int level) { return static_cast<float>(GetXpToLevel(level)); }
    static int GetActualLevel();
    // The player's level is high enough to build that type.
    static bool HasUnlocked(TowerType type);
    static float GetTotalXpForNextLevel();
    // Gained within the current level.
    static float GetActualXP();
    // Announces each level gained. The player stops one level above the last unlock.
    static void AddXP(int xp);

    // The index of the type's statistic, or -1.
    static int FindTower(TowerType type);
    // Adds the statistic when there is none.
    static TowerStatistic& GetStatisticOfTower(TowerType type);
    // Stores no more than the type's last unlock needs.
    static void SetDamageToTower(TowerType type, int damage);
};

}  // namespace hexward
