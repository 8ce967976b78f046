// The last step of both ways into a level: by difficulty and by planet.
#pragma once

#include "engine/reactive/Task.h"
#include "engine/ui/Button.h"
#include "game/model/ScriptableLevel.h"

namespace hexward {

// Lists the levels under `parent` and starts the one that the player picks. `locked` cannot be pressed meanwhile.
Task<> ChooseLevel(Ref<SceneObject> parent, std::vector<LevelPtr> levels, Ref<Button> locked);

}  // namespace hexward
