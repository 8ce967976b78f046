#include "game/hud/StartButton.h"

#include "engine/scene/Fields.h"
#include "game/model/GameEvents.h"

namespace hexward {

void StartButton::Load(const Fields& fields) {
    fields.Require("wavesView", wavesView);
}

void StartButton::Start() {
    GameEvents::wave.SubscribeOnce(*this, [this](const WaveDTO& wave) {
        Object().SetActive(false);
        wavesView->Object().SetActive(true);
        // The ring was inactive, and so hears only of the later waves by itself.
        wavesView->OnStartWave(wave);
    });
}

}  // namespace hexward
