/*
 * Opens the level dialog or the settings from the menu's buttons, and keeps the warp on the start
 * button. Start places the warp once and then compares the two positions every frame, moving it
 * when the button has moved. Both dialogs open through Game's dialog service, on the object of its
 * dialog canvas.
 */
#include "game/menu/MenuController.h"

#include "engine/app/Application.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "game/dialogs/Dialog.h"
#include "game/dialogs/DialogService.h"
#include "game/model/Game.h"

namespace hexward {
namespace {

// On a screen as wide as the canvas.
constexpr float kWarpRadius = 0.11f;
constexpr int kStarsPerSecond = 100;

}  // namespace

void MenuController::Load(const Fields& fields) {
    fields.Require("startGameButton", startGameButton);
    fields.Require("warp", warp);
    fields.Require("WarpSpeedParticle", WarpSpeedParticle);
}

std::string MenuController::Unusable() const {
    // Any of the menu's files may have lost the button.
    const std::string lacking = LacksButtonFor(*this, {"OnClickStartGame", "OnClickSettings"});
    if (!lacking.empty()) return lacking + SceneObject::SearchedNote(Object().SearchedMakers());
    // Outside a canvas its buttons are drawn nowhere.
    for (const SceneObject* above = &Object(); above; above = above->Parent()) {
        // The climb begins at the menu's own object, so a canvas on that object counts as well as
        // one further up.
        if (above->Find<Canvas>()) return {};
    }
    return "the menu is on no Canvas, so none of its buttons is drawn";
}

void MenuController::Start() {
    Clock::Get().targetFrameRate = Game::kTargetFrameRate;
    SetWarpPosition();
    EveryFrame(*this, [this] {
        if (startGameButton->WorldPosition() != warp->Object().WorldPosition()) SetWarpPosition();
    });
    // Shown only after the first SetWarpPosition, so that it does not appear at another place or
    // with another radius.
    warp->Object().SetActive(true);
}

void MenuController::SetWarpPosition() {
    // With a scale factor of 2 the radius becomes 0.22.
    warp->SetFloat("Radius", Canvas::ScaleFactor() * kWarpRadius);
    warp->Object().SetWorldPosition(startGameButton->WorldPosition());
}

void MenuController::OnClickStartGame() {
    Run(*this, Game::dialogService->OpenLevelBasicMode(Game::canvasDialog->Object()));
}

void MenuController::OnClickSettings() {
    // While a dialog is open, a press here does nothing.
    if (Game::dialogService->isSomeDialogOpen()) return;
    Run(*this, Game::dialogService->OpenSettings(Game::canvasDialog->Object()));
}

void MenuController::OnClickExit() {
    Application::Get().Quit();
}

void MenuController::OnClosePlanetPopUp() {
    WarpSpeedParticle->SetInt("SpawnCount", kStarsPerSecond);
}

}  // namespace hexward
