/*
 * Connects the upgrade rules to the game's events and finishes each upgrade. A rule reacts to the
 * start, waits and writes the new values; the completion published after that arrives here, where
 * the level, value and zone catch up.
 */
#include "game/towers/LevelUpController.h"

#include "engine/core/AppStatic.h"
#include "engine/core/Numbers.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "game/model/Tags.h"
#include "game/services/SoundController.h"
#include "game/services/TowerService.h"
#include "game/towers/LevelUpUtilities.h"
#include "game/towers/LevelUpValues.h"

namespace hexward {
namespace {

// What the catalogue gives for a level that it has no zone for.
constexpr float kNoZone = -1;

Lifetime& subscriptions = AppStatic();

}  // namespace

void LevelUpController::Instantiate() {
    for (const TowerLevelUp* rules : AllLevelUpRules()) rules->Instantiate(subscriptions);
    GameEvents::levelUp.Subscribe(subscriptions, [](const TowerUpgrade& towerUp) {
        if (towerUp.state == LevelUpState::COMPLEAT) OnCompleatLevelUp(towerUp);
    });
}

void LevelUpController::OnCompleatLevelUp(const TowerUpgrade& towerUp) {
    // The event carries the level being left: from 1 to 2, the price is looked up at level 1 and
    // the zone at level 2.
    const int newLevel = SaturatingAdd(towerUp.level, 1);
    const int price = TowerService::GetLevelPrice(towerUp.towerType, towerUp.level);
    const float radius = TowerService::GetTowerZone(towerUp.towerType, newLevel);
    if (radius != kNoZone) LevelUpUtilities::SetZone(towerUp.entity, radius);

    World& world = Game::Entities();
    TowerInfo& info = world.Get<TowerInfo>(towerUp.entity);
    info.level = newLevel;
    info.moneyValue = SaturatingAdd(info.moneyValue, price);
    // Lets the tower fire and turn again, as the queries for both leave out towers with this tag.
    world.Remove<TagUpgrade>(towerUp.entity);
    SoundController::Instance().Play("upgrade_tower");
}

}  // namespace hexward
