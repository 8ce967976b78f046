#include "game/model/ScriptableGameUnlockTresholds.h"

#include "engine/data/Data.h"

namespace hexward {

void Parse(const Data& data, TowerUnlockTreshold& treshold) {
    data.Require("type", treshold.type);
    data.Read("unlockAtLevel", treshold.unlockAtLevel);
    data.Read("damageToUnlockUpgrade", treshold.damageToUnlockUpgrade);
}

void Parse(const Data& data, ScriptableGameUnlockTresholds& asset) {
    data.Read("pointsToOneXP", asset.pointsToOneXP);
    data.Read("towerTresholds", asset.towerTresholds);
}

}  // namespace hexward
