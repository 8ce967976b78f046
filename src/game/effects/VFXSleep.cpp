#include "game/effects/VFXSleep.h"

#include "engine/scene/Fields.h"

namespace hexward {

void VFXSleep::Load(const Fields& fields) {
    fields.Require("visualEffect", visualEffect);
}

void VFXSleep::Active() {
    sleep = false;
    SetFree(false);
}

void VFXSleep::Disable() {
    currentUse.DisposeAll();
    Object().SetActive(false);
    sleep = true;
    SetFree(true);
}

void CuedEffect::OnCreate() {
    visualEffect->outputEvent.Subscribe(*this, [this](std::string_view) { onReceiveEvent(); });
}

void CuedEffect::onReceiveEvent() {
    // Counted first, so that an action that fails cannot keep the instance from its pool.
    hasActed = !hasActed;
    hasActed ? OnFirstCue() : OnLastCue();
}

}  // namespace hexward
