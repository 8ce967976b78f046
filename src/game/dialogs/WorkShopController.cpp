/*
 * Lets the player fill a number of tower slots and then start the game with that choice. Each
 * selection in a slot makes the dialog count the chosen towers again, and the start button answers
 * with them.
 */
#include "game/dialogs/WorkShopController.h"

#include "game/dialogs/DialogService.h"
#include "game/model/Game.h"

namespace hexward {
namespace {

constexpr float kSlotsPerRow = 3;
constexpr float kRowHeight = 220;

}  // namespace

void WorkShopController::Load(const Fields& fields) {
    Dialog::Load(fields);
    fields.Require("content", content);
    fields.Require("startGame", startGame);
    fields.RequireMaking<WorkShopSlot>("slot", slot);
}

void WorkShopController::Start() {
    Dialog::Start();
    slotSelected.Subscribe(*this, [this](const TowerSlot&) { OnSelectSlot(); });
    startGame->interactable = false;
    startGame->WhenClicked(*this, [this] { OnStartGame(); });
}

void WorkShopController::CreateSlots(int count) {
    // The slots per row are a float so that the division keeps its fraction for ceil: 7 slots need
    // 3 rows and add 660.
    Object().Get<UiRect>().extraSize.y += std::ceil(static_cast<float>(count) / kSlotsPerRow) * kRowHeight;
    workShopSlots.clear();
    for (int id = 0; id < count; ++id) {
        workShopSlots.emplace_back(slot.Instantiate(*content).Get<WorkShopSlot>())->id = id;
    }
}

void WorkShopController::OnSelectSlot() {
    // The button works only while there are as many chosen towers as slots.
    startGame->interactable = WorkShopSlot::GetSelectedTanks().size() == workShopSlots.size();
}

void WorkShopController::OnStartGame() {
    // While the tower sheet is open a click does nothing, and the dialog stays.
    if (!Game::dialogService->isOpenDialog(DialogsTypes::TANK_STUDIO)) AnswerAndHide(WorkShopSlot::GetSelectedTanks());
}

}  // namespace hexward
