// Answers when a tower type and its upgrades unlock.
#pragma once

#include "engine/core/AppStatic.h"
#include "engine/data/Data.h"
#include "game/model/ScriptableGameUnlockTresholds.h"

#include <optional>
#include <string>

namespace hexward {

// Every lookup throws while no thresholds are loaded.
class GameUnlockTresholdsService {
public:
    static inline std::optional<ScriptableGameUnlockTresholds>& data = AppStatic();

    // Loads the asset, unless `data` is set already. Throws a DataError when it is malformed.
    static void Initialize();
    // Throws, with what went wrong when they were read, unless the thresholds are loaded. No level can be played
    // without them.
    static void RequireLoaded();

    // The first record of the type, or null.
    static const TowerUnlockTreshold* GetTresholdOfTower(TowerType type);
    // The player level from which the type can be built.
    static int GetUnlockAtLevelOfTower(TowerType type);
    // The score that makes one point of experience. At least 1.
    static int GetPointsToOneXP();
    // The last player level that unlocks anything.
    static int GetMaxLevel();
    // The damage that unlocks the type's last upgrade.
    static int GetMaxTowerDamage(TowerType type);

private:
    // Why the asset could not be read, once it has failed.
    static inline std::optional<DataError>& failure = AppStatic();
};

}  // namespace hexward
