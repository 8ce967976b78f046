#include "game/dialogs/ChooseLevel.h"

#include "engine/scene/Scenes.h"
#include "game/dialogs/DialogService.h"
#include "game/model/Game.h"

namespace hexward {

Task<> ChooseLevel(Ref<SceneObject> parent, std::vector<LevelPtr> levels, Ref<Button> locked) {
    locked->interactable = false;
    std::optional<LevelPtr> level;
    try {
        auto list = Game::dialogService->OpenLevelStudio(*parent, std::move(levels));
        level = co_await list;
    } catch (const std::exception& failure) {
        LogFailure("Listing the levels", failure);
    }
    if (level) {
        Game::levelDTO = *level;
        Scenes::Get().Load("Level");
        // Only a level that was refused leaves this scene, and so this routine, running.
        co_await NextFrame();
        co_await NextFrame();
    }
    if (locked) locked->interactable = true;
}

}  // namespace hexward
