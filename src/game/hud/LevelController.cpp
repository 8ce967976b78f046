/*
 * Listens for free times to pay out experience, and for unlock events to show messages.
 */
#include "game/hud/LevelController.h"

#include "engine/core/Numbers.h"
#include "game/dialogs/MessageService.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "game/services/GameUnlockTresholdsService.h"
#include "game/services/PlayerDataService.h"

namespace hexward {

void LevelController::Start() {
    GameEvents::wave.Subscribe(*this, [this](const WaveDTO& wave) {
        if (wave.isFreeTime) ConvertScore();
    });
    GameEvents::playerLevelUp.Subscribe(*this, [](int level) {
        // Goes through all types, since one level may unlock several towers, each with its own
        // message.
        for (const TowerType type : kEnumValues<TowerType>) {
            if (GameUnlockTresholdsService::GetUnlockAtLevelOfTower(type) == level)
                MessageService::UnlockedNewTower(type);
        }
    });
    GameEvents::towerUnlockLevel.Subscribe(
        *this, [](TowerUnlockLevel unlock) { MessageService::UnlockedNewTowerLevel(unlock.type, unlock.level); });
}

// What falls short of a whole point of experience carries over to the next time.
void LevelController::ConvertScore() {
    const int gained = SaturatingSubtract(Game::score, lastScore);
    const int pointsToOneXP = GameUnlockTresholdsService::GetPointsToOneXP();
    // With 100 points to one experience, a score of 250 pays 2 and stores 200. At 330 the gain is
    // then 130, which pays 1 and stores 300. The rate must not be 0, as it divides here.
    lastScore = Game::score - gained % pointsToOneXP;
    PlayerDataService::AddXP(gained / pointsToOneXP);
}

}  // namespace hexward
