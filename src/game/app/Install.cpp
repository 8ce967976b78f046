#include "game/app/Install.h"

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
    Scenes::Get().Load("Menu");
}

}  // namespace hexward
