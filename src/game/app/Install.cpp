#include "game/app/Install.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "game/app/Bootstrap.h"
#include "game/model/Baking.h"

namespace hexward {

void InstallGame() {
    RegisterBakers();
    RegisterBehaviours();
    RegisterSystems();
    Guarded("Start-up", Bootstrap::InitializeBeforeSceneLoad);
    LevelUpBootstrap();
    try {
        Template::Load("Scenes/Menu");
        Scenes::Get().Load("Menu");
    } catch (const DataError& failure) {
        // Without its menu the game has nothing to show but a blank screen, which no player could leave.
        LogFailure("Start-up", failure);
        Application::Get().Quit();
    }
}

}  // namespace hexward
