/*
 * Keeps a slot's tower, its picture and the workshop's event in step. A click empties the slot,
 * opens the tower sheet and waits for it; a choice then fills the slot by the same path, so such a
 * click sends two events, and one without a choice sends a single event.
 */
#include "game/dialogs/WorkShopSlot.h"

#include "engine/scene/Scenes.h"
#include "game/dialogs/DialogService.h"
#include "game/dialogs/WorkShopController.h"
#include "game/model/Game.h"
#include "game/services/OfferLook.h"
#include "game/services/TowerService.h"

namespace hexward {

std::vector<TowerType> WorkShopSlot::GetSelectedTanks() {
    std::vector<TowerType> types;
    // Follows the order of the slots, and a type chosen in two slots comes twice.
    for (const auto& place : WorkShopController::workShopSlots) {
        if (place && place->slot.isSet) types.push_back(place->slot.type);
    }
    return types;
}

void WorkShopSlot::Load(const Fields& fields) {
    fields.Require("background", background);
    fields.Require("tank", tank);
    fields.Require("button", button);
    fields.Require("black", black);
    fields.Require("white", white);
}

void WorkShopSlot::Start() {
    button->WhenClicked(*this, [this] { Run(*this, OnClick()); });
    Refresh();
}

Task<> WorkShopSlot::OnClick() {
    if (Game::dialogService->isOpenDialog(DialogsTypes::TANK_STUDIO)) co_return;
    // The sheet may be closed without a choice, and then the slot must not still pass for filled.
    Hold({});
    auto sheet = Game::dialogService->OpenTankStudio(SceneObjectAt("Canvas"));
    const auto chosen = co_await sheet;
    if (chosen) Hold({.type = chosen->Tower, .isSet = true});
}

void WorkShopSlot::Hold(TowerSlot value) {
    // Stored before the event goes out, so a listener that asks for the selected types reads the
    // new value.
    slot = value;
    WorkShopController::slotSelected.Publish(slot);
    Refresh();
}

void WorkShopSlot::Refresh() {
    background->sprite = slot.isSet ? black : white;
    tank->sprite = slot.isSet ? TowerSprite(TowerService::GetTower(slot.type).sprite) : Sprite();
}

}  // namespace hexward
