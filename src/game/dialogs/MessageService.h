// Announces what the player has unlocked. The game goes on meanwhile, and several messages may lie on one another.
#pragma once

#include "game/model/Enums.h"

namespace hexward {

class MessageService {
public:
    static void UnlockedNewTower(TowerType tower);
    static void UnlockedNewTowerLevel(TowerType tower, int level);
};

}  // namespace hexward
