#include "game/board/PortalController.h"

#include "engine/graphics/VisualEffect.h"
#include "engine/scene/Fields.h"

namespace hexward {

void PortalController::Load(const Fields& fields) {
    fields.Require("visualEffect", visualEffect);
}

void PortalController::Start() {
    visualEffect->outputEvent.Subscribe(*this, [this](std::string_view) { OnOutputEvent(); });
}

// The events count by their order, whatever their names.
void PortalController::OnOutputEvent() {
    switch (static_cast<PortalState>(eventsReceived++)) {
        case PortalState::PLAT_SOUND: onSound.Publish(Empty::_); break;
        case PortalState::BEAM: onBeam.Publish(Empty::_); break;
        case PortalState::END_PORTAL:
            Object().Destroy();
            onFinish.Publish(Empty::_);
            break;
    }
}

}  // namespace hexward
