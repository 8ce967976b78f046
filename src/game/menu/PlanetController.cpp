#include "game/menu/PlanetController.h"

#include "engine/scene/Scenes.h"
#include "game/dialogs/ChooseLevel.h"

namespace hexward {

void PlanetController::Load(const Fields& fields) {
    fields.Require("imageComponent", imageComponent);
    fields.Require("button", button);
}

void PlanetController::Start() {
    canvas = SceneObjectAt("Canvas");
}

void PlanetController::OnStart() {
    Run(*this, ChooseLevel(canvas, levels, button));
}

}  // namespace hexward
