// Gives every tower its weapon values when it is built, and carries its upgrades through.
#pragma once

#include "game/model/Records.h"

namespace hexward {

struct LevelUpController {
    // Call once, before the first scene: the rules then hear of every tower ahead of any scene object, for as long as
    // the application runs.
    static void Instantiate();

    // Raises the level, the money value and the zone of a tower whose new weapon values are in place.
    static void OnCompleatLevelUp(const TowerUpgrade& towerUp);
};

}  // namespace hexward
