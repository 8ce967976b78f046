/*
 * Loads the unlock thresholds once and answers lookups from them. Initialize fills either `data`
 * or `failure`; the lookups reach the asset through Loaded, which throws the remembered failure,
 * or a general error when there is none. A type without a record yields null or 0 instead of an
 * error.
 */
#include "game/services/GameUnlockTresholdsService.h"

#include "engine/core/Numbers.h"
#include "engine/data/Resources.h"

#include <fmt/core.h>

#include <algorithm>

namespace hexward {
namespace {

constexpr std::string_view kPath = "Levels/GameUnlockTresholds";

const ScriptableGameUnlockTresholds& Loaded() {
    GameUnlockTresholdsService::RequireLoaded();
    return *GameUnlockTresholdsService::data;
}

}  // namespace

void GameUnlockTresholdsService::Initialize() {
    if (data) return;
    try {
        data = Resources::Get().LoadData(kPath).As<ScriptableGameUnlockTresholds>();
        failure.reset();
    } catch (const DataError& error) {
        // Kept so that RequireLoaded can report the real cause later. `data` stays empty, so
        // another Initialize reads the asset again.
        failure = error;
        throw;
    }
}

void GameUnlockTresholdsService::RequireLoaded() {
    if (data) return;
    if (failure) throw *failure;
    const std::string file = fmt::format("{}.json", kPath);
    throw DataError(file + ": the unlock thresholds are not loaded", {file});
}

const TowerUnlockTreshold* GameUnlockTresholdsService::GetTresholdOfTower(TowerType type) {
    const auto& tresholds = Loaded().towerTresholds;
    const auto found = std::ranges::find(tresholds, type, &TowerUnlockTreshold::type);
    return found == tresholds.end() ? nullptr : &*found;
}

int GameUnlockTresholdsService::GetUnlockAtLevelOfTower(TowerType type) {
    const TowerUnlockTreshold* treshold = GetTresholdOfTower(type);
    // Without a record the answer is 0, so the type needs no level.
    return treshold ? Saturate(treshold->unlockAtLevel) : 0;
}

int GameUnlockTresholdsService::GetPointsToOneXP() {
    return std::max(Loaded().pointsToOneXP, 1);
}

int GameUnlockTresholdsService::GetMaxLevel() {
    unsigned highest = 0;
    for (const auto& treshold : Loaded().towerTresholds) highest = std::max(highest, treshold.unlockAtLevel);
    return Saturate(highest);
}

int GameUnlockTresholdsService::GetMaxTowerDamage(TowerType type) {
    for (const auto& treshold : Loaded().towerTresholds) {
        const auto& damages = treshold.damageToUnlockUpgrade;
        // The last entry counts, not the largest. A record with an empty list is passed over, so a
        // later one of the same type can still answer.
        if (treshold.type == type && !damages.empty()) return damages.back();
    }
    return 0;
}

}  // namespace hexward
