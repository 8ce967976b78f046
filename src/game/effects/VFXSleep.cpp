/*
 * Switches an instance between use and rest, ending its timers and subscriptions before the pool
 * may hand it out again.
 */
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

}  // namespace hexward
