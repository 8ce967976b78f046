/*
 * Carries out the rules of one tower type by listening for its towers being built, upgraded and,
 * for beam weapons, deleted. The handlers keep a pointer to the rule, and the tables supply the
 * values they write.
 */
#include "game/towers/TowerLevelUp.h"

#include "engine/scene/Scenes.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "game/towers/LevelUpUtilities.h"

namespace hexward {
namespace {

void SwitchBeamsOff(Entity tower) {
    GameEffectsEvents::laser.Publish({.tower = tower});
}

}  // namespace

void TowerLevelUp::Instantiate(Lifetime& owner) const {
    const auto isOfType = [this](const auto& record) { return record.towerType == type; };
    GameEvents::levelUp.Where(isOfType).Subscribe(owner, [this](const TowerUpgrade& towerUp) {
        if (towerUp.state == LevelUpState::START) OnStart(towerUp);
    });
    GameEvents::createTower.Where(isOfType).Subscribe(owner, std::bind_front(&TowerLevelUp::OnCreate, this));
    if (hasBeam) GameEvents::deleteTower.Where(isOfType).Subscribe(owner, OnDeleteTower);
}

void TowerLevelUp::OnDeleteTower(const DeleteTowerDTO& tower) {
    SwitchBeamsOff(tower.entity);
}

void TowerLevelUp::OnStart(const TowerUpgrade& towerUp) const {
    if (hasBeam) SwitchBeamsOff(towerUp.entity);
    // Both tests read the event's own copy of the level, so one event starts at most one upgrade,
    // and level 3 starts none.
    if (towerUp.level == 1) UpgradeToLevel_2(towerUp);
    if (towerUp.level == 2) UpgradeToLevel_3(towerUp);
}

void TowerLevelUp::UpgradeTo(const TowerUpgrade& towerUp, int level) const {
    // The callback is skipped if the stream ends without a value, as it does for a sold tower.
    LevelUpUtilities::EndOfDuration(towerUp).Subscribe(Scenes::Get().SceneLifetime(), [this, towerUp, level](int) {
        LevelUpUtilities::UpdateSprite(towerUp, level);
        WriteValues(towerUp.entity, level);
    });
}

void TowerLevelUp::WriteValues(Entity tower, int level) const {
    // Levels run from 1 to 3; any other makes the array access in a row throw.
    for (const LevelValue& value : values) value.Write(Game::Entities(), tower, level);
}

}  // namespace hexward
