/*
 * Offers one tower type for its price. Initialize must come before Start, which looks up the
 * unlock level by the type. From then on level and money events both end in OnMoney, which decides
 * whether the button can be used, and a press hands the type to MouseZoneController.
 */
#include "game/hud/TowerButton.h"

#include "engine/ui/PointerDown.h"
#include "game/board/MouseZoneController.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "game/services/GameUnlockTresholdsService.h"
#include "game/services/NumberText.h"
#include "game/services/OfferLook.h"
#include "game/services/PlayerDataService.h"
#include "game/services/TowerService.h"

namespace hexward {

void TowerButton::Load(const Fields& fields) {
    fields.Require("lockImage", lockImage);
    fields.Require("noMoneyImage", noMoneyImage);
    fields.Require("button", button);
    fields.Require("image", image);
    fields.Require("priceText", priceText);
}

void TowerButton::Initialize(TowerType type) {
    const TowersData& record = TowerService::GetTower(type);
    towerType = type;
    price = record.price;
    image->sprite = TowerSprite(record.sprite);
    priceText->text = MoneyText(price);
    Object().name = NameOf(type);
}

void TowerButton::Start() {
    _unlockAtLevel = GameUnlockTresholdsService::GetUnlockAtLevelOfTower(towerType);
    GameEvents::playerLevelUp.Subscribe(*this, [this](int level) { OnPlayerLevel(level); });
    GameEvents::money.Subscribe(*this, [this](int money) { OnMoney(money); });
    button->Object().Get<PointerDown>().onPointerDown.Subscribe(*this,
                                                                [this](const PointerEvent&) { OnPointerDown(); });
    // Sets the first look at once, without waiting for a level or money event.
    OnPlayerLevel(PlayerDataService::GetActualLevel());
}

void TowerButton::OnPointerDown() {
    // The press comes from the PointerDown component and not from a click of the button, so the
    // button's state is tested here.
    if (button->interactable) MouseZoneController::PickUp(towerType);
}

void TowerButton::OnPlayerLevel(int level) {
    // A level can open the lock but never closes it again.
    if (level >= _unlockAtLevel) isLocked = false;
    lockImage->SetActive(isLocked);
    // The lock is part of the money test, so that has to be made again even though the money is
    // the same.
    OnMoney(Game::money);
}

void TowerButton::OnMoney(int money) {
    // With a price of 50, 50 is enough and 49 shows the mark. A locked tower shows the lock alone.
    noMoneyImage->SetActive(!isLocked && money < price);
    button->interactable = !isLocked && money >= price;
    // The tower itself stays bright: the lock and the no-money mark say why it cannot be taken.
    priceText->color = OfferColor(button->interactable);
}

}  // namespace hexward
