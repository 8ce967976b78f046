#include "game/app/Install.h"

#include "engine/scene/BehaviourTypes.h"

#include "game/services/SoundController.h"

// board

#include "game/dialogs/GameOverController.h"
#include "game/dialogs/SettingsDialogController.h"
#include "game/dialogs/StopGameController.h"
#include "game/dialogs/WinGameController.h"

#include "game/enemies/EnemySpawner.h"

// towers

// effects

// hud

// menu

// app

namespace hexward {
namespace {

void RegisterServices(BehaviourTypes& types) {
    types.Add<SoundController>("SoundController");
}

void RegisterBoard([[maybe_unused]] BehaviourTypes& types) {
    // board
}

void RegisterDialogs(BehaviourTypes& types) {
    types.Add<StopGameController>("StopGameController")
        .Offer("OnClose", &StopGameController::OnClose)
        .Offer("OnExit", &StopGameController::OnExit)
        .Offer("OnRestart", &StopGameController::OnRestart)
        .Offer("OnTutorial", &StopGameController::OnTutorial)
        .Offer("OnClickSound", &StopGameController::OnClickSound);
    types.Add<SettingsDialogController>("SettingsDialogController").Offer("OnExit", &SettingsDialogController::OnExit);
    types.Add<WinGameController>("WinGameController").Offer("OnExit", &WinGameController::OnExit);
    types.Add<GameOverController>("GameOverController")
        .Offer("OnExit", &GameOverController::OnExit)
        .Offer("OnTryAgain", &GameOverController::OnTryAgain)
        .Offer("OnEndGameOverAnimation", &GameOverController::OnEndGameOverAnimation);
}

void RegisterEnemies(BehaviourTypes& types) {
    types.Add<EnemySpawner>("EnemySpawner").Offer("OnStartGame", &EnemySpawner::OnStartGame);
}

void RegisterTowers([[maybe_unused]] BehaviourTypes& types) {
    // towers
}

void RegisterEffects([[maybe_unused]] BehaviourTypes& types) {
    // effects
}

void RegisterHud([[maybe_unused]] BehaviourTypes& types) {
    // hud
}

void RegisterMenu([[maybe_unused]] BehaviourTypes& types) {
    // menu
}

void RegisterApp([[maybe_unused]] BehaviourTypes& types) {
    // app
}

}  // namespace

void RegisterBehaviours() {
    BehaviourTypes& types = BehaviourTypes::Get();
    RegisterServices(types);
    RegisterBoard(types);
    RegisterDialogs(types);
    RegisterEnemies(types);
    RegisterTowers(types);
    RegisterEffects(types);
    RegisterHud(types);
    RegisterMenu(types);
    RegisterApp(types);
}

}  // namespace hexward
