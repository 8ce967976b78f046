#include "game/app/Install.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/app/Bootstrap.h"
#include "game/model/Baking.h"
#include "game/model/Game.h"

namespace hexward {

void InstallGame() {
    RegisterBakers();
    RegisterBehaviours();
    RegisterSystems();
    Guarded("Start-up", Bootstrap::InitializeBeforeSceneLoad);
    LevelUpBootstrap();
    // Without its menu the game has nothing to show but a blank screen, which no player could leave.
    try {
        Template::Load("Scenes/Menu").CheckScreen();
    } catch (const DataError& failure) {
        LogFailure("Start-up", failure);
        return Application::Get().Quit();
    }
    // Made now, for a fault in a value that only making it reads, such as the look of one of its effects, has been told
    // once it fails.
    Camera::required = true;
    Scenes::Get().Load("Menu");
    Scenes::Get().LoadRequested();
    // Nor, without the canvas that dialogs open on, could it offer a level.
    if (Scenes::Get().ActiveName().empty() || !Game::canvasDialog) Application::Get().Quit();
}

}  // namespace hexward
