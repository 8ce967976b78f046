#include "game/dialogs/LevelsBasicModeController.h"

#include "engine/data/Resources.h"
#include "game/dialogs/ChooseLevel.h"
#include "game/model/ScriptablePlanet.h"

namespace hexward {

void LevelsBasicModeController::Load(const Fields& fields) {
    Dialog::Load(fields);
    fields.Require("close", close);
}

void LevelsBasicModeController::Start() {
    audioHide.clear();
    animationShow = {AnimationType::ZOOM_IN, Ease::easeOutQuint, 1.0f};
    animationHide = {AnimationType::TO_BOTTOM, Ease::easeInBack, 0.5f};
    canvasDialog = Object().Parent();
    Dialog::Start();
}

void LevelsBasicModeController::LoadMode(const std::string& mode) {
    // Read before the close button is locked, so that a bad file cannot shut the player in.
    const Data data = Resources::Get().LoadData("Levels/BasicMode/" + mode);
    const auto asset = data.As<ScriptablePlanet>();
    if (asset.planets.empty()) data.Fail("a difficulty needs a planet to hold its levels");
    Run(*this, ChooseLevel(canvasDialog, asset.planets.front().levels, close));
}

}  // namespace hexward
