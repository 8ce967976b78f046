// Totals the damage of each tower type, by which its upgrades are earned, and saves the player's progress.
#pragma once

#include "engine/core/AppStatic.h"
#include "engine/scene/Behaviour.h"
#include "game/model/Enums.h"

#include <array>

namespace hexward {

class TowerStatisticController : public Behaviour {
public:
    static constexpr int NOT_DEFINE_UPGRADE = -1;

    // Earlier levels included.
    static int GetTotalDamage(TowerType tower) { return _towerTotalDamage.at(IndexOf(tower)); }
    // The total that unlocks that tower level, or NOT_DEFINE_UPGRADE.
    static int GetDamageToUnlockUpgrade(TowerType type, int level);
    static bool CanBeUpgradedToLevel(TowerType type, int level);

private:
    void Start() override;
    static void AddDamage(TowerType type, int damage);
    static void Save();

    static inline std::array<int, kEnumCount<TowerType>>& _towerTotalDamage = AppStatic();
};

}  // namespace hexward
