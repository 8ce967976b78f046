#include "game/menu/PlanetController.h"

#include "engine/scene/Scenes.h"
#include "game/dialogs/ChooseLevel.h"
#include "game/dialogs/Dialog.h"

namespace hexward {

void PlanetController::Load(const Fields& fields) {
    fields.Require("imageComponent", imageComponent);
    fields.Require("button", button);
}

std::string PlanetController::Unusable() const {
    // A planet that no press opens shows its levels to nobody.
    return LacksButtonFor(*this, {"OnStart"});
}

void PlanetController::Start() {
    canvas = SceneObjectAt("Canvas");
}

void PlanetController::OnStart() {
    Run(*this, ChooseLevel(canvas, levels, button));
}

}  // namespace hexward
