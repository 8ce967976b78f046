/*
 * Gives the game's behaviours the names by which scenes and templates refer to them, and lists the
 * operations that data may call on them. RegisterBehaviours fetches the one shared registry and
 * hands it to a helper for each area of the game. Each helper adds its classes, and chains an
 * Offer for each operation, which pairs a string with a member function. The compiler checks the
 * class and the function but not the strings, so a string changed here must be changed in the data
 * and in the code that looks for it, such as Bootstrap.
 */
#include "engine/scene/BehaviourTypes.h"
#include "game/app/GameController.h"
#include "game/app/Install.h"
#include "game/app/Settings.h"
#include "game/board/MouseZoneController.h"
#include "game/board/PortalController.h"
#include "game/dialogs/AlertDialogController.h"
#include "game/dialogs/GameOverController.h"
#include "game/dialogs/LevelButtonController.h"
#include "game/dialogs/LevelStudioController.h"
#include "game/dialogs/LevelsBasicModeController.h"
#include "game/dialogs/SettingsDialogController.h"
#include "game/dialogs/StopGameController.h"
#include "game/dialogs/TankButton.h"
#include "game/dialogs/TankStudioController.h"
#include "game/dialogs/WinGameController.h"
#include "game/dialogs/WorkShopController.h"
#include "game/effects/BaseEffectInfo.h"
#include "game/effects/ElectricController.h"
#include "game/effects/FXManager.h"
#include "game/effects/FlameController.h"
#include "game/effects/FreezeController.h"
#include "game/effects/ImpulseController.h"
#include "game/effects/LaserLine.h"
#include "game/effects/TextRendererParticleSystem.h"
#include "game/effects/VFXController.h"
#include "game/effects/WormHoleController.h"
#include "game/enemies/EnemySpawner.h"
#include "game/hud/CameraController.h"
#include "game/hud/ChangeColorByLevel.h"
#include "game/hud/DeleteDialog.h"
#include "game/hud/FpsController.h"
#include "game/hud/HeaderController.h"
#include "game/hud/LevelController.h"
#include "game/hud/LifeController.h"
#include "game/hud/MainMenuController.h"
#include "game/hud/MeshDeformer.h"
#include "game/hud/MeshDeformerInput.h"
#include "game/hud/MoneyController.h"
#include "game/hud/PowerButton.h"
#include "game/hud/ScoreController.h"
#include "game/hud/StartButton.h"
#include "game/hud/TimerController.h"
#include "game/hud/TowerBlockUpgradeButton.h"
#include "game/hud/TowerButton.h"
#include "game/hud/TowerInfoController.h"
#include "game/hud/TowerInfoUI.h"
#include "game/hud/TowerLoaderController.h"
#include "game/hud/TowerLoaderManager.h"
#include "game/hud/TowerStatisticController.h"
#include "game/menu/InterstitialAds.h"
#include "game/menu/LevelPanelController.h"
#include "game/menu/MenuController.h"
#include "game/menu/MenuLevelController.h"
#include "game/menu/PlanetController.h"
#include "game/menu/Rotate.h"
#include "game/menu/ScrollController.h"
#include "game/menu/SettingsPanel.h"
#include "game/services/SoundController.h"
#include "game/towers/TowerZoneController.h"
#include "game/towers/UpgradeTowerEffect.h"

namespace hexward {
namespace {

// Bootstrap plays the level's opening sounds through SoundController::Instance(), apart from any
// lookup by this name.
void RegisterServices(BehaviourTypes& types) {
    types.Add<SoundController>("SoundController");
}

void RegisterBoard(BehaviourTypes& types) {
    // GeneratePortalEffect makes an object from a portal template and gets this behaviour from it,
    // so the template's data depends on the name.
    types.Add<PortalController>("PortalController");
    types.Add<MouseZoneController>("MouseZoneController");
}

// Several dialogs offer an operation of the same name, such as OnExit. These do not clash, since
// an operation is looked up together with its behaviour, as HasButtonFor does.
void RegisterDialogs(BehaviourTypes& types) {
    types.Add<TankStudioController>("TankStudioController");
    types.Add<TankButton>("TankButton");
    // This class and WorkShopSlot have no header of their own among the includes: they come in
    // with another dialog's, so removing an include that looks unused can break these lines.
    types.Add<ResizeController>("ResizeController");
    types.Add<WorkShopController>("WorkShopController").Offer("OnClose", &WorkShopController::OnClose);
    types.Add<WorkShopSlot>("WorkShopSlot");
    types.Add<AlertDialogController>("AlertDialogController")
        .Offer("OnNext", &AlertDialogController::OnNext)
        .Offer("OnExit", &AlertDialogController::OnExit);
    // Each Offer applies to the type added at the head of its chain. A new operation has to go
    // before the semicolon, and under the type that owns the function.
    types.Add<StopGameController>("StopGameController")
        .Offer("OnClose", &StopGameController::OnClose)
        .Offer("OnExit", &StopGameController::OnExit)
        .Offer("OnRestart", &StopGameController::OnRestart)
        .Offer("OnTutorial", &StopGameController::OnTutorial)
        .Offer("OnClickSound", &StopGameController::OnClickSound);
    types.Add<SettingsDialogController>("SettingsDialogController").Offer("OnExit", &SettingsDialogController::OnExit);
    types.Add<LevelsBasicModeController>("LevelsBasicModeController")
        .Offer("OnSelectEasy", &LevelsBasicModeController::OnSelectEasy)
        .Offer("OnSelectMedium", &LevelsBasicModeController::OnSelectMedium)
        .Offer("OnSelectHard", &LevelsBasicModeController::OnSelectHard)
        .Offer("OnExit", &LevelsBasicModeController::OnExit);
    types.Add<LevelStudioController>("LevelStudioController").Offer("OnClose", &LevelStudioController::OnClose);
    types.Add<LevelButtonController>("LevelButtonController");
    types.Add<WinGameController>("WinGameController").Offer("OnExit", &WinGameController::OnExit);
    types.Add<GameOverController>("GameOverController")
        .Offer("OnExit", &GameOverController::OnExit)
        .Offer("OnTryAgain", &GameOverController::OnTryAgain)
        .Offer("OnEndGameOverAnimation", &GameOverController::OnEndGameOverAnimation);
}

void RegisterEnemies(BehaviourTypes& types) {
    // InitGameScene looks for a button that calls exactly "EnemySpawner" and "OnStartGame", and
    // refuses the level when there is none. If either string changes here, the scene's button and
    // that check must change with it.
    types.Add<EnemySpawner>("EnemySpawner").Offer("OnStartGame", &EnemySpawner::OnStartGame);
}

// Neither of these offers an operation, so data can place them on an object but has no function of
// theirs to name in a button.
void RegisterTowers(BehaviourTypes& types) {
    types.Add<TowerZoneController>("TowerZoneController");
    types.Add<UpgradeTowerEffect>("UpgradeTowerEffect");
}

void RegisterEffects(BehaviourTypes& types) {
    types.Add<BaseEffectInfo>("BaseEffectInfo");
    types.Add<ElectricController>("ElectricController");
    // InitGameScene requires this one on the scene's "Effects" object before a level begins. The
    // other effects are not asked for there.
    types.Add<FXManager>("FXManager");
    types.Add<FlameController>("FlameController");
    types.Add<FreezeController>("FreezeController");
    types.Add<ImpulseController>("ImpulseController");
    types.Add<LaserLine>("LaserLine");
    types.Add<TextRendererParticleSystem>("TextRendererParticleSystem");
    types.Add<VFXController>("VFXController");
    types.Add<WormHoleController>("WormHoleController");
}

// A level does not begin without four of these: LifeController, MoneyController,
// TowerLoaderManager and MainMenuController. InitGameScene looks for each at a fixed path, and a
// failure there sends the player back to the menu.
void RegisterHud(BehaviourTypes& types) {
    types.Add<CameraController>("CameraController");
    types.Add<ChangeColorByLevel>("ChangeColorByLevel");
    types.Add<DeleteDialog>("DeleteDialog")
        .Offer("OnDelete", &DeleteDialog::OnDelete)
        .Offer("OnCancel", &DeleteDialog::OnCancel);
    types.Add<FpsController>("FpsController");
    types.Add<HeaderController>("HeaderController");
    types.Add<LevelController>("LevelController");
    types.Add<LifeController>("LifeController");
    // The second button that InitGameScene insists on: it looks for the pair "MainMenuController"
    // and "OnMoreTowers", spelt as here.
    types.Add<MainMenuController>("MainMenuController").Offer("OnMoreTowers", &MainMenuController::OnMoreTowers);
    types.Add<MeshDeformer>("MeshDeformer");
    types.Add<MeshDeformerInput>("MeshDeformerInput");
    types.Add<MoneyController>("MoneyController");
    types.Add<PowerButton>("PowerButton");
    types.Add<ScoreController>("ScoreController");
    types.Add<StartButton>("StartButton");
    types.Add<TimerController>("TimerController");
    types.Add<TowerBlockUpgradeButton>("TowerBlockUpgradeButton");
    types.Add<TowerButton>("TowerButton");
    types.Add<TowerInfoController>("TowerInfoController");
    types.Add<TowerInfoUI>("TowerInfoUI");
    types.Add<TowerLoaderController>("TowerLoaderController");
    types.Add<TowerLoaderManager>("TowerLoaderManager");
    types.Add<TowerStatisticController>("TowerStatisticController");
}

void RegisterMenu(BehaviourTypes& types) {
    types.Add<MenuController>("MenuController")
        .Offer("OnClickStartGame", &MenuController::OnClickStartGame)
        .Offer("OnClickSettings", &MenuController::OnClickSettings)
        .Offer("OnClickExit", &MenuController::OnClickExit)
        .Offer("OnClosePlanetPopUp", &MenuController::OnClosePlanetPopUp);
    types.Add<MenuLevelController>("MenuLevelController");
    types.Add<Rotate>("Rotate");
    types.Add<SettingsPanel>("SettingsPanel")
        .Offer("OnToggleFps", &SettingsPanel::OnToggleFps)
        .Offer("OnMeshDeform", &SettingsPanel::OnMeshDeform);
    // The offered names repeat the functions' names exactly, with or without a leading On, so a
    // button that shows the spinner must say ShowSpinner.
    types.Add<LevelPanelController>("LevelPanelController")
        .Offer("OnOpen", &LevelPanelController::OnOpen)
        .Offer("ShowSpinner", &LevelPanelController::ShowSpinner)
        .Offer("HideSpinner", &LevelPanelController::HideSpinner)
        .Offer("HideLevel", &LevelPanelController::HideLevel)
        .Offer("OnLoadLevel", &LevelPanelController::OnLoadLevel);
    types.Add<PlanetController>("PlanetController").Offer("OnStart", &PlanetController::OnStart);
    types.Add<ScrollController>("ScrollController");
    types.Add<InterstitialAds>("InterstitialAds");
}

void RegisterApp(BehaviourTypes& types) {
    // Required on the scene's "Controller" object when a level loads; Settings is not checked
    // there.
    types.Add<GameController>("GameController");
    types.Add<Settings>("Settings");
}

}  // namespace

// Has to run before any data that names these types is read. No type is added by two helpers, so
// their order carries no meaning, and a new behaviour belongs in just one of them. The engine's
// interface types are not added here but by RegisterUiTypes.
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
