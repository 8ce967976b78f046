/*
 * Keeps a tower's card in one of three states: locked, too dear, or ready to be picked up. Events
 * for the balance and for the player's level drive the changes, and a lock outweighs the money.
 * Each state sets both overlay sprites, the button and the colours, so it does not matter which
 * state came before.
 */
#include "game/dialogs/TankButton.h"

#include "game/board/MouseZoneController.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "game/services/GameUnlockTresholdsService.h"
#include "game/services/NumberText.h"
#include "game/services/OfferLook.h"

namespace hexward {

void TankButton::Load(const Fields& fields) {
    fields.Require("lockSprite", lockSprite);
    fields.Require("noMoneySprite", noMoneySprite);
    fields.Require("image", image);
    fields.Require("title", title);
    fields.Require("money", money);
    _button = Object().Get<Button>();
}

// Not left to the start step: a level gained in the frame between the two would leave the card locked.
void TankButton::OnCreate() {
    GameEvents::money.Subscribe(*this, [this](int balance) { OnChangeMoney(balance); });
    GameEvents::playerLevelUp.Subscribe(*this, [this](int level) { OnPlayerLevelUp(level); });
}

void TankButton::setCost(int price) {
    moneyCost = price;
    money->text = MoneyText(price);
}

void TankButton::Enable() {
    lockSprite->SetActive(false);
    noMoneySprite->SetActive(false);
    SetAvailable(true);
}

void TankButton::NoMoney() {
    lockSprite->SetActive(false);
    noMoneySprite->SetActive(true);
    DisableButton();
}

// The flag makes OnChangeMoney leave the card alone until the level is reached, however much money
// comes in.
void TankButton::Locked() {
    isLocked = true;
    lockSprite->SetActive(true);
    noMoneySprite->SetActive(false);
    DisableButton();
}

void TankButton::SetAvailable(bool available) {
    _button->interactable = available;
    image->color = money->color = OfferColor(available);
}

void TankButton::OnPlayerLevelUp(int level) {
    if (level < GameUnlockTresholdsService::GetUnlockAtLevelOfTower(type)) return;
    isLocked = false;
    // A new level brings no balance with it, so the current one decides whether the card opens or
    // shows that money is short.
    OnChangeMoney(Game::money);
}

// Money can fall too: the bar is within reach while the sheet slides in.
void TankButton::OnChangeMoney(int balance) {
    if (moneyCost == -1 || isLocked) return;
    // A balance equal to the price is enough: at a price of 50, 50 enables the card and 49 does
    // not.
    if (balance < moneyCost) {
        NoMoney();
    } else {
        Enable();
    }
}

void TankButton::OnPointerDown(const PointerEvent&) {
    // The type is published only after PickUp has succeeded, because the sheet answers and hides
    // on that signal.
    if (_button->interactable && MouseZoneController::PickUp(type)) selectTank.Publish(type);
}

}  // namespace hexward
