/*
 * Adds up damage by tower type and compares it with the thresholds for the type's levels. Start
 * loads the stored totals, damage events raise them, and each free time saves them. The totals are
 * static, so the upgrade buttons can ask for them without a reference to the controller.
 */
#include "game/hud/TowerStatisticController.h"

#include "engine/core/Numbers.h"
#include "game/model/GameEvents.h"
#include "game/services/GameUnlockTresholdsService.h"
#include "game/services/PlayerDataService.h"

#include <span>

namespace hexward {
namespace {

// The level that a type's first threshold unlocks.
constexpr int kFirstUpgradeLevel = 2;

// A type without a record gets an empty span, and so has no thresholds.
std::span<const int> ThresholdsOf(TowerType type) {
    const TowerUnlockTreshold* record = GameUnlockTresholdsService::GetTresholdOfTower(type);
    if (!record) return {};
    return record->damageToUnlockUpgrade;
}

}  // namespace

int TowerStatisticController::GetDamageToUnlockUpgrade(TowerType type, int level) {
    // Tested before the cast below, where a negative difference would wrap to a huge index. With
    // thresholds 100 and 500, level 2 needs 100, level 3 needs 500, and level 4 has none.
    if (level < kFirstUpgradeLevel) return NOT_DEFINE_UPGRADE;
    const auto thresholds = ThresholdsOf(type);
    const auto index = static_cast<std::size_t>(level - kFirstUpgradeLevel);
    return index < thresholds.size() ? thresholds[index] : NOT_DEFINE_UPGRADE;
}

bool TowerStatisticController::CanBeUpgradedToLevel(TowerType type, int level) {
    const int needed = GetDamageToUnlockUpgrade(type, level);
    // A level without a threshold is open to everyone.
    return needed == NOT_DEFINE_UPGRADE || GetTotalDamage(type) >= needed;
}

void TowerStatisticController::Start() {
    _towerTotalDamage.fill(0);
    for (const TowerStatistic& stored : PlayerDataService::data.value().GetTowerStatistic()) {
        _towerTotalDamage.at(IndexOf(stored.type)) = stored.totalDamage;
    }
    GameEvents::towerTotalDealtDamage.Subscribe(
        *this, [](const TowerDealtDamageDTO& hit) { AddDamage(hit.towerInfo.towerType, hit.damage); });
    GameEvents::wave.Subscribe(*this, [](const WaveDTO& wave) {
        if (wave.isFreeTime) Save();
    });
}

void TowerStatisticController::AddDamage(TowerType type, int damage) {
    const int before = GetTotalDamage(type);
    const int after = SaturatingAdd(before, damage);

    int level = kFirstUpgradeLevel;
    for (const int threshold : ThresholdsOf(type)) {
        // True only for the hit that crosses the threshold: with 100, going from 90 to 110
        // publishes level 2, and from 110 to 130 nothing. One large hit can unlock several levels.
        if (before < threshold && after >= threshold) GameEvents::towerUnlockLevel.Publish({type, level});
        ++level;
    }
    _towerTotalDamage.at(IndexOf(type)) = after;
}

void TowerStatisticController::Save() {
    for (const TowerType type : kEnumValues<TowerType>) {
        // Hands over the whole total, not the gain since the last save. Types without damage are
        // left out.
        if (const int total = GetTotalDamage(type); total != 0) PlayerDataService::SetDamageToTower(type, total);
    }
    PlayerDataService::Save();
}

}  // namespace hexward
