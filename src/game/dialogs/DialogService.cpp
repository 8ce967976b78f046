#include "game/dialogs/DialogService.h"

#include "engine/scene/Template.h"
#include "game/dialogs/AlertDialogController.h"
#include "game/dialogs/GameOverController.h"
#include "game/dialogs/LevelStudioController.h"
#include "game/dialogs/LevelsBasicModeController.h"
#include "game/dialogs/SettingsDialogController.h"
#include "game/dialogs/StopGameController.h"
#include "game/dialogs/TankStudioController.h"
#include "game/dialogs/WinGameController.h"
#include "game/dialogs/WorkShopController.h"

#include <algorithm>

namespace hexward {

std::string_view DialogService::TemplatePath(DialogsTypes kind) {
    static constexpr auto kPaths =
        Names("UI/TankStudio/TANK_STUDIO", "UI/LevelStudio/LEVEL_STUDIO", "UI/WorkShop/WORKSHOP", "UI/Stop",
              "UI/WinGame", "UI/GAME_OVER", "UI/Levels[Basic-mode]", "UI/Alert", "UI/PanelSettings");
    static_assert(kPaths.size() == kEnumCount<DialogsTypes>);
    return kPaths.at(IndexOf(kind));
}

bool DialogService::isOpenDialog(DialogsTypes kind) const {
    return std::ranges::find(openDialogs, kind) != openDialogs.end();
}

template <class Controller>
Task<typename Controller::Result> DialogService::Open(DialogsTypes kind, Ref<SceneObject> parent,
                                                      std::function<void(Controller&)> setUp, bool onlyOne) {
    if (onlyOne && isOpenDialog(kind)) co_return std::nullopt;
    if (kind == DialogsTypes::WIN_GAME || kind == DialogsTypes::GAME_OVER) CloseAllDialog();

    SceneObject& object = Template::Load(TemplatePath(kind)).Instantiate(*parent);
    try {
        auto& dialog = object.Get<Controller>();
        openDialogs.push_back(kind);
        dialog.result.SubscribeOnce(
            lifetime, [this, kind](const auto&) { openDialogs.erase(std::ranges::find(openDialogs, kind)); });
        if (setUp) setUp(dialog);
    } catch (...) {
        // A half-made dialog would never answer, and its kind could never open again.
        object.Destroy();
        throw;
    }
    co_return co_await LastValue(object.Get<Controller>().result);
}

DialogTask<TowerDialogResult> DialogService::OpenTankStudio(SceneObject& parent) {
    return Open<TankStudioController>(DialogsTypes::TANK_STUDIO, parent);
}

DialogTask<std::vector<TowerType>> DialogService::OpenChooseTanks(SceneObject& parent) {
    return Open<WorkShopController>(DialogsTypes::CHOOSE_TANK, parent);
}

DialogTask<std::string> DialogService::OpenAlert(SceneObject& parent, AlertConfig config, bool onlyOne) {
    const auto setUp = [config = std::move(config)](AlertDialogController& alert) {
        alert.SetConfig(config);
        alert.StartAnimation();
    };
    return Open<AlertDialogController>(DialogsTypes::ALERT, parent, setUp, onlyOne);
}

DialogTask<std::string> DialogService::OpenStopGame(SceneObject& parent) {
    return Open<StopGameController>(DialogsTypes::STOP_GAME, parent);
}

DialogTask<std::string> DialogService::OpenSettings(SceneObject& parent) {
    return Open<SettingsDialogController>(DialogsTypes::SETTINGS, parent);
}

DialogTask<std::string> DialogService::OpenLevelBasicMode(SceneObject& parent) {
    return Open<LevelsBasicModeController>(DialogsTypes::LEVELS_BASIC_MODE, parent);
}

DialogTask<LevelPtr> DialogService::OpenLevelStudio(SceneObject& parent, std::vector<LevelPtr> levels) {
    const auto setUp = [levels = std::move(levels)](LevelStudioController& dialog) { dialog.SetLevels(levels); };
    return Open<LevelStudioController>(DialogsTypes::LEVEL_STUDIO, parent, setUp);
}

DialogTask<std::string> DialogService::OpenWinGame(SceneObject& parent, int scores, double seconds) {
    return Open<WinGameController>(DialogsTypes::WIN_GAME, parent, [=](WinGameController& dialog) {
        dialog.SetScores(scores);
        dialog.SetGameTime(seconds);
    });
}

DialogTask<std::string> DialogService::OpenGameOver(SceneObject& parent) {
    return Open<GameOverController>(DialogsTypes::GAME_OVER, parent);
}

}  // namespace hexward
