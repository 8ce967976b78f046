#include "game/model/ScriptableGameUnlockTresholds.h"

#include "engine/data/Bounded.h"

#include <limits>

namespace hexward {
namespace {

// Far above any campaign, and far below where the experience that a level takes would overflow.
constexpr unsigned kMaxPlayerLevel = 1000;

}  // namespace

void Parse(const Data& data, TowerUnlockTreshold& treshold) {
    data.Require("type", treshold.type);
    ReadUpTo(data, "unlockAtLevel", treshold.unlockAtLevel, kMaxPlayerLevel);
    treshold.damageToUnlockUpgrade.clear();
    if (const auto damages = data.Find("damageToUnlockUpgrade")) {
        // The player's saved damage is held to the last of these, so a negative one would take it away.
        for (const Data& damage : damages->Items()) {
            treshold.damageToUnlockUpgrade.push_back(NumberWithin(damage, 0, std::numeric_limits<int>::max()));
        }
    }
}

void Parse(const Data& data, ScriptableGameUnlockTresholds& asset) {
    data.Read("pointsToOneXP", asset.pointsToOneXP);
    // May be empty: then every tower is there from the start, and no upgrade waits for damage.
    data.Require("towerTresholds", asset.towerTresholds);
}

}  // namespace hexward
