/*
 * Holds one offered tower from the question to the sale. Selecting another tower, unselecting or
 * cancelling withdraws the offer. A sale clears the map cell, destroys the entity and then tells
 * the rest of the game.
 */
#include "game/hud/DeleteDialog.h"

#include "engine/core/Numbers.h"
#include "engine/ecs/World.h"
#include "game/hud/TowerInfoController.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "game/services/TowerService.h"

namespace hexward {

void DeleteDialog::Load(const Fields& fields) {
    fields.Require("empty", empty);
    fields.Require("question", question);
}

void DeleteDialog::Start() {
    TowerInfoController::showDeleteDialog.Subscribe(*this, [this](Entity offered) { Offer(offered); });
    GameEvents::unselectTower.Subscribe(*this, [this](Empty) { Hide(); });
    // The question would seem to be about the newly selected tower, and sell the other.
    GameEvents::selectTower.Subscribe(*this, [this](Entity selected) {
        if (selected != tower) Hide();
    });
}

void DeleteDialog::Offer(Entity offered) {
    const TowerInfo* info = Game::Entities().Find<TowerInfo>(offered);
    // An entity without tower data leaves the dialog as it was.
    if (!info) return;
    tower = offered;
    towerInfo = *info;
    question->text = "Do you want to sell this tower for " + std::to_string(Refund()) + "$ ?";
    Object().scale = Vec3{1};
}

void DeleteDialog::OnDelete() {
    World& world = Game::Entities();
    // Copied first, because `Hide` clears `tower`. A second press then finds null and stops below.
    const Entity sold = tower;
    Hide();
    if (!sold) return;

    // The tower may have gone since the question was asked. Then nothing is paid, but the
    // selection is still dropped.
    if (world.Exists(sold)) {
        // The position has to be read before the entity is destroyed.
        Game::tileMap.game->SetTile(HexMap::WorldToCell(world.Get<LocalTransform>(sold).position), empty);
        world.Destroy(sold);
        GameEvents::deleteTower.Publish({sold, towerInfo.towerType});
        GameEvents::updateMap.Publish(0);
        GameEvents::addMoney.Publish(Refund());
    }
    GameEvents::unselectTower.Publish(Empty::_);
}

void DeleteDialog::Hide() {
    tower = {};
    Object().scale = Vec3{0};
}

int DeleteDialog::Refund() const {
    const float share = static_cast<float>(TowerService::getDeletePercent(towerInfo.towerType)) / 100;
    // Fractions are cut off: 70 percent of 55 is 38.5, and pays 38.
    return TruncateToInt(share * static_cast<float>(towerInfo.moneyValue));
}

}  // namespace hexward
