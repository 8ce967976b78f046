// Opens every dialog, and knows which kinds are open. The one instance is `Game::dialogService`.
//
//     const auto answer = co_await Game::dialogService->OpenStopGame(Game::canvasDialog->Object());
//     if (answer == "EXIT") Scenes::Get().Load("Menu");
#pragma once

#include "engine/core/AppStatic.h"
#include "engine/core/EnumNames.h"
#include "engine/reactive/Task.h"
#include "engine/ui/Canvas.h"
#include "game/dialogs/AlertConfig.h"
#include "game/dialogs/TowerDialogResult.h"
#include "game/model/ScriptableLevel.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hexward {

enum class DialogsTypes {
    TANK_STUDIO,
    LEVEL_STUDIO,
    CHOOSE_TANK,
    STOP_GAME,
    WIN_GAME,
    GAME_OVER,
    LEVELS_BASIC_MODE,
    ALERT,
    SETTINGS,
};

constexpr auto EnumNames(DialogsTypes) {
    return Names("TANK_STUDIO", "LEVEL_STUDIO", "CHOOSE_TANK", "STOP_GAME", "WIN_GAME", "GAME_OVER",
                 "LEVELS_BASIC_MODE", "ALERT", "SETTINGS");
}

// A dialog opens when this is awaited or handed to `Run`. Its answer is empty when it was closed without a choice, or
// when one of its kind was open already.
template <class T>
using DialogTask = Task<std::optional<T>>;

class DialogService {
public:
    // Reads every layout and the values in it, and logs each fault once. A kind whose layout is malformed, or holds a
    // wrong value, never opens.
    DialogService();

    // Makes every dialog hide and give the empty answer.
    static inline Subject<int>& close = AppStatic();

    // The resource path of a kind's template.
    static std::string_view TemplatePath(DialogsTypes kind);
    // The behaviour at the top of that layout, which answers for it.
    static std::string_view ControllerName(DialogsTypes kind);
    // Throws, with what was wrong with its layout, when the kind cannot open.
    void RequireLayout(DialogsTypes kind) const;

    // The tower whose placement has just begun.
    DialogTask<TowerDialogResult> OpenTankStudio(SceneObject& parent);
    // The tower in each of the workshop's slots.
    DialogTask<std::vector<TowerType>> OpenChooseTanks(SceneObject& parent);
    // "NEXT" or "CLOSE". Without `onlyOne` it opens on top of any other alert.
    DialogTask<std::string> OpenAlert(SceneObject& parent, AlertConfig config, bool onlyOne);
    // "EXIT", "RESTART" or "TUTORIAL".
    DialogTask<std::string> OpenStopGame(SceneObject& parent);
    // "EXIT".
    DialogTask<std::string> OpenSettings(SceneObject& parent);
    // "EXIT". It starts a chosen level by itself.
    DialogTask<std::string> OpenLevelBasicMode(SceneObject& parent);
    DialogTask<LevelPtr> OpenLevelStudio(SceneObject& parent, std::vector<LevelPtr> levels);
    // "EXIT". Closes all the others.
    DialogTask<std::string> OpenWinGame(SceneObject& parent, int scores, double seconds);
    // "EXIT" or "TRY_AGAIN". Closes all the others.
    DialogTask<std::string> OpenGameOver(SceneObject& parent);

    // A dialog counts as open until it has answered, not until it has gone.
    bool isOpenDialog(DialogsTypes kind) const;
    bool isSomeDialogOpen() const { return !openDialogs.empty(); }
    // In opening order.
    const std::vector<DialogsTypes>& OpenDialogs() const { return openDialogs; }
    void CloseAllDialog() { close.Publish(1); }

private:
    // The step that every open operation shares. `setUp` gets the new dialog before its first frame.
    template <class Controller>
    Task<typename Controller::Result> Open(DialogsTypes kind, Ref<SceneObject> parent,
                                           std::function<void(Controller&)> setUp = {}, bool onlyOne = true);

    std::vector<DialogsTypes> openDialogs;
    // By kind: why its layout could not be read.
    std::array<std::optional<DataError>, kEnumCount<DialogsTypes>> failures;
    // Outlasts the openers, which may end with their scene before their dialog answers.
    Lifetime lifetime;
};

}  // namespace hexward
