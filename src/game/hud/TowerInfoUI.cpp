/*
 * Fills in the selected tower's name, level, range and damage, and keeps them current.
 * InitStatistic writes them all when a tower is selected. The events then update single labels,
 * each after checking that it concerns the selected tower, since other towers send them as well.
 */
#include "game/hud/TowerInfoUI.h"

#include "engine/ecs/World.h"
#include "engine/physics/Bodies.h"
#include "engine/scene/Fields.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "game/services/TowerService.h"

#include <fmt/core.h>

namespace hexward {

void TowerInfoUI::Load(const Fields& fields) {
    fields.Require("towerName", towerName);
    fields.Require("level", level);
    fields.Require("zoneRadius", zoneRadius);
    fields.Require("dealedDamage", dealedDamage);
}

void TowerInfoUI::Start() {
    GameEvents::changeZone.Subscribe(*this, [this](const ChangeZoneDTO& zone) {
        if (zone.tower == Game::selectedTower.entity) ShowRadius(zone.radius);
    });
    GameEvents::towerTotalDealtDamage.Subscribe(*this, [this](const TowerDealtDamageDTO& hit) {
        // This is the tower's own total, unlike the total of its type that unlocks upgrades.
        if (hit.tower == Game::selectedTower.entity) dealedDamage->text = std::to_string(hit.totalDamage);
    });
    GameEvents::levelUp.Subscribe(*this, [this](const TowerUpgrade& upgrade) {
        if (upgrade.state != LevelUpState::COMPLEAT || upgrade.entity != Game::selectedTower.entity) return;
        // The event carries the level before the upgrade, so finishing one from level 2 shows 3.
        level->text = std::to_string(upgrade.level + 1);
    });
}

void TowerInfoUI::InitStatistic(Entity tower, const TowerInfo& info) {
    World& world = Game::Entities();
    towerName->text = TowerService::GetTower(info.towerType).name;
    level->text = std::to_string(info.level);
    dealedDamage->text = std::to_string(world.Get<TowerStatisticComponent>(tower).totalDamage);
    // The range is the radius of the tower's collider, so the tower needs a collider with a shape,
    // besides its statistic.
    ShowRadius(world.Get<Collider>(tower).shape->radius);
}

void TowerInfoUI::ShowRadius(float radius) {
    // Drops needless zeros: 3 is shown as "3" and 2.5 as "2.5".
    zoneRadius->text = fmt::format("{:g}", radius);
}

}  // namespace hexward
