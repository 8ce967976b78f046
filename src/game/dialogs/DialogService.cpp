/*
 * Checks the layout of every dialog kind once, at construction, and then opens dialogs by kind.
 * The public openers only choose the controller type, the kind and the setup; the shared coroutine
 * `Open` refuses or instantiates, runs the setup, lists the kind and waits for the answer.
 * `failures` is filled by the constructor and read afterwards, while `openDialogs` gains an entry
 * after a successful setup and loses it when that dialog's result is published.
 */
#include "game/dialogs/DialogService.h"

#include "engine/core/Log.h"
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
    // Entries stand in the order of `DialogsTypes`, because `IndexOf` picks them. The assert
    // catches a wrong count but not a wrong order, so a new kind must take the same place here, in
    // the enum and in the controller names.
    static constexpr auto kPaths =
        Names("UI/TankStudio/TANK_STUDIO", "UI/LevelStudio/LEVEL_STUDIO", "UI/WorkShop/WORKSHOP", "UI/Stop",
              "UI/WinGame", "UI/GAME_OVER", "UI/Levels[Basic-mode]", "UI/Alert", "UI/PanelSettings");
    static_assert(kPaths.size() == kEnumCount<DialogsTypes>);
    return kPaths.at(IndexOf(kind));
}

std::string_view DialogService::ControllerName(DialogsTypes kind) {
    // The constructor requires this name in the layout, while `Open` fetches the controller by its
    // C++ type. For each kind the name here and the template argument in its opener must therefore
    // mean the same class.
    static constexpr auto kNames =
        Names("TankStudioController", "LevelStudioController", "WorkShopController", "StopGameController",
              "WinGameController", "GameOverController", "LevelsBasicModeController", "AlertDialogController",
              "SettingsDialogController");
    static_assert(kNames.size() == kEnumCount<DialogsTypes>);
    return kNames.at(IndexOf(kind));
}

DialogService::DialogService() {
    // Several layouts share their parts, and one damaged part is one fault, whichever layout finds it.
    std::vector<std::string> told;
    for (const DialogsTypes kind : kEnumValues<DialogsTypes>) {
        try {
            const Template layout = Template::Load(TemplatePath(kind));
            layout.Require(ControllerName(kind));
            layout.CheckScreen();
        } catch (const DataError& failure) {
            // Kept even when the log stays silent below: `Open` refuses the kind because of it,
            // and `RequireLayout` throws it again.
            failures[IndexOf(kind)] = failure;
            // The files that the fault may be in, other than the layout's own.
            std::vector<std::string> parts = failure.files;
            std::erase(parts, std::string(TemplatePath(kind)) + ".json");
            const auto isTold = [&](const std::string& part) { return std::ranges::find(told, part) != told.end(); };
            // If two layouts fail over one shared part, the first logs the fault and adds the part
            // to `told`; the second finds the part there and logs nothing, even if its message
            // differs.
            const bool again = isTold(failure.what()) || std::ranges::any_of(parts, isTold);
            told.emplace_back(failure.what());
            told.insert(told.end(), parts.begin(), parts.end());
            if (!again) LogFailure("Reading the dialogs", failure);
        }
    }
}

void DialogService::RequireLayout(DialogsTypes kind) const {
    if (const auto& failure = failures[IndexOf(kind)]) throw *failure;
}

bool DialogService::isOpenDialog(DialogsTypes kind) const {
    return std::ranges::find(openDialogs, kind) != openDialogs.end();
}

template <class Controller>
Task<typename Controller::Result> DialogService::Open(DialogsTypes kind, Ref<SceneObject> parent,
                                                      std::function<void(Controller&)> setUp, bool onlyOne) {
    // The fault was told when the game started.
    if (failures[IndexOf(kind)] || (onlyOne && isOpenDialog(kind))) co_return std::nullopt;
    // This must come before the new dialog is instantiated, or the signal would close that one
    // too. It also comes after the refusal above, so a refused call closes nothing.
    if (kind == DialogsTypes::WIN_GAME || kind == DialogsTypes::GAME_OVER) CloseAllDialog();

    SceneObject& object = Template::Load(TemplatePath(kind)).Instantiate(*parent);
    try {
        auto& dialog = object.Get<Controller>();
        if (setUp) setUp(dialog);
    } catch (...) {
        // A half-made dialog would never answer.
        object.Destroy();
        // The error goes on to whoever awaits the task. The kind is not listed yet, so there is no
        // entry to take back.
        throw;
    }
    // Only now: a kind that stayed listed without its dialog could never open again, and would keep the pause away.
    // One whose start step fails takes itself away, and so answers.
    openDialogs.push_back(kind);
    auto& dialog = object.Get<Controller>();
    // The subscription hangs on the service's lifetime, so the entry goes even if the awaiting
    // scene has ended. `erase` needs an entry to be found, which holds because each dialog is
    // listed once and answers once. With two alerts open, the first answer removes the earlier of
    // two equal entries, and one is left for the other.
    dialog.result.SubscribeOnce(lifetime,
                                [this, kind](const auto&) { openDialogs.erase(std::ranges::find(openDialogs, kind)); });
    co_return co_await LastValue(dialog.result);
}

DialogTask<TowerDialogResult> DialogService::OpenTankStudio(SceneObject& parent) {
    return Open<TankStudioController>(DialogsTypes::TANK_STUDIO, parent);
}

DialogTask<std::vector<TowerType>> DialogService::OpenChooseTanks(SceneObject& parent) {
    return Open<WorkShopController>(DialogsTypes::CHOOSE_TANK, parent);
}

DialogTask<std::string> DialogService::OpenAlert(SceneObject& parent, AlertConfig config, bool onlyOne) {
    // The lambda owns the config, because the task starts only when it is awaited or run, which
    // can be after this function has returned.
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
    // `SetLevels` also begins the show, so it belongs in the setup, when the dialog exists but has
    // not had its first frame.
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
