/*
 * Shows the next level's picture and price for the selected tower, and rechecks at every new
 * balance whether it can be bought.
 */
#include "game/hud/PowerButton.h"

#include "engine/ecs/World.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "game/model/Tags.h"
#include "game/services/NumberText.h"
#include "game/services/OfferLook.h"
#include "game/services/TowerService.h"

namespace hexward {

void PowerButton::Load(const Fields& fields) {
    fields.Require("priceTextMesh", priceTextMesh);
    fields.Require("lock_image", lock_image);
    fields.Require("tower", tower);
    fields.Require("button", button);
}

void PowerButton::Start() {
    GameEvents::money.Subscribe(*this, [this](int money) { OnMoney(money); });
    OnMoney(Game::money);
}

void PowerButton::UpdateButton() {
    if (!Game::selectedTower.isSelected) return;

    const TowerInfo& info = Game::selectedTower.info;
    // The picture is looked up at the next level but the price at the current one: a tower at
    // level 2 asks for picture 3 and price 2.
    tower->sprite = TowerSprite(TowerService::GetLevelSprite(info.towerType, info.level + 1));
    actualPrice = TowerService::GetLevelPrice(info.towerType, info.level);
    priceTextMesh->text = MoneyText(actualPrice);
    // Remembered until the next call, so the button must be updated again when an upgrade starts
    // or ends.
    isUpgrading = Game::Entities().Has<TagUpgrade>(Game::selectedTower.entity);
    OnMoney(Game::money);
}

void PowerButton::OnMoney(int money) {
    // The lock stands for missing money alone. A running upgrade disables the button without it. A
    // balance equal to the price is enough.
    lock_image->SetActive(money < actualPrice);
    button->interactable = money >= actualPrice && !isUpgrading;
    tower->color = priceTextMesh->color = OfferColor(button->interactable);
}

}  // namespace hexward
