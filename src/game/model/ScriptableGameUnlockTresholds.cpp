#include "game/model/ScriptableGameUnlockTresholds.h"

#include "engine/core/Numbers.h"
#include "engine/data/Bounded.h"

namespace hexward {
namespace {

// Far above any campaign, and far below where the experience that a level takes would overflow.
constexpr unsigned kMaxPlayerLevel = 1000;

}  // namespace

void Parse(const Data& data, TowerUnlockTreshold& treshold) {
    data.Require("type", treshold.type);
    ReadWithin(data, "unlockAtLevel", treshold.unlockAtLevel, 0, kMaxPlayerLevel);
    treshold.damageToUnlockUpgrade.clear();
    // The player's saved damage is held to the last of these, so a negative one would take it away.
    ReadWithin(data, "damageToUnlockUpgrade", treshold.damageToUnlockUpgrade, 0, kMaxInt);
}

void Parse(const Data& data, ScriptableGameUnlockTresholds& asset) {
    data.Read("pointsToOneXP", asset.pointsToOneXP);
    // May be empty: then every tower is there from the start, and no upgrade waits for damage.
    data.Require("towerTresholds", asset.towerTresholds);
}

}  // namespace hexward
