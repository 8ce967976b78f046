// The opening of a portal: turns the three timed events of its effect into callbacks, and then removes itself.
#pragma once

#include "engine/reactive/Subject.h"
#include "engine/scene/Behaviour.h"
#include "game/model/Records.h"

namespace hexward {

class VisualEffect;

class PortalController : public Behaviour {
public:
    enum class PortalState { PLAT_SOUND, BEAM, END_PORTAL };

    Subject<Empty> onSound;
    // The moment at which the portal's tile should appear.
    Subject<Empty> onBeam;
    Subject<Empty> onFinish;

    // Throws when its effect lacks one of the events, which would leave the portal closed and the level never begun.
    void CheckEffect() const;

private:
    void Load(const Fields& fields) override;
    void Start() override;

    void OnOutputEvent();

    Ref<VisualEffect> visualEffect;
    int eventsReceived = 0;
};

}  // namespace hexward
