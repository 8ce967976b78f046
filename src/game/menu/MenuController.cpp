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
bool& toldWhyNothingIsSaved = AppStatic(false);

void TellWhyNothingIsSaved(const Preferences& preferences) {
    toldWhyNothingIsSaved = true;
    AlertConfig config{.confirmText = "OK", .showBackground = true, .dialogWidth = 1100};
    if (preferences.IsInUseElsewhere()) {
        config.title = "Already running";
        config.description =
            "Hexward is open in another window too.<br><br>You can play here, but this window saves nothing, so that "
            "your progress in the other one stays safe.";
    } else {
        config.title = "Not saving";
        config.description =
            "Hexward cannot tell whether it is open in another window too, as the lock file beside your progress "
            "cannot be opened.<br><br>You can play here, but this window saves nothing, so that no progress is "
            "overwritten.";
    }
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
    const Preferences& preferences = Preferences::Get();
    if (preferences.MayBeInUseElsewhere() && !toldWhyNothingIsSaved) TellWhyNothingIsSaved(preferences);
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
