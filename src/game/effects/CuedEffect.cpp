#include "game/effects/CuedEffect.h"

namespace hexward {

void CuedEffect::OnCreate() {
    visualEffect->outputEvent.Subscribe(*this, [this](std::string_view) { onReceiveEvent(); });
}

void CuedEffect::onReceiveEvent() {
    // Counted first, so that an action that fails cannot keep the instance from its pool.
    hasActed = !hasActed;
    hasActed ? OnFirstCue() : OnLastCue();
}

}  // namespace hexward
