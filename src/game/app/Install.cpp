#include "game/app/Install.h"

#include "engine/scene/Scenes.h"
#include "game/model/Baking.h"

namespace hexward {

void InstallGame() {
    RegisterBakers();
    RegisterBehaviours();
    RegisterSystems();
    Scenes::Get().Load("Menu");
}

}  // namespace hexward
