#include "game/menu/MenuController.h"

#include "engine/app/Application.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/Fields.h"
#include "game/dialogs/DialogService.h"
#include "game/model/Game.h"

namespace hexward {
namespace {

// On a screen as wide as the canvas.
constexpr float kWarpRadius = 0.11f;
constexpr int kStarsPerSecond = 100;

// The player learns it at the first menu, whatever follows.
bool& toldOfOtherCopy = AppStatic(false);

void TellOfOtherCopy() {
    toldOfOtherCopy = true;
    AlertConfig config{.title = "Already running",
                       .description =
                           "Hexward is open in another window too.<br><br>You can play here, but this "
                           "window saves nothing, so that your progress in the other one stays safe.",
                       .confirmText = "OK",
                       .showBackground = true,
                       .dialogWidth = 1100};
    Run(Scenes::Get().SceneLifetime(),
        Game::dialogService->OpenAlert(Game::canvasDialog->Object(), std::move(config), true));
}

}  // namespace

void MenuController::Load(const Fields& fields) {
    fields.Require("startGameButton", startGameButton);
    fields.Require("warp", warp);
    fields.Require("WarpSpeedParticle", WarpSpeedParticle);
}

void MenuController::Start() {
    Clock::Get().targetFrameRate = Game::kTargetFrameRate;
    SetWarpPosition();
    EveryFrame(*this, [this] {
        if (startGameButton->WorldPosition() != warp->Object().WorldPosition()) SetWarpPosition();
    });
    warp->Object().SetActive(true);
    if (Preferences::Get().IsInUseElsewhere() && !toldOfOtherCopy) TellOfOtherCopy();
}

void MenuController::SetWarpPosition() {
    warp->SetFloat("Radius", Canvas::ScaleFactor() * kWarpRadius);
    warp->Object().SetWorldPosition(startGameButton->WorldPosition());
}

void MenuController::OnClickStartGame() {
    Run(*this, Game::dialogService->OpenLevelBasicMode(Game::canvasDialog->Object()));
}

void MenuController::OnClickSettings() {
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
