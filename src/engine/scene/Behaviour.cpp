/*
 * Works out whether a behaviour is active from its own switch and its object's state, and calls
 * the hooks only when the answer changes.
 */
#include "engine/scene/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"

namespace hexward {

void Behaviour::SetEnabled(bool value) {
    enabled = value;
    RefreshActive();
}

void Behaviour::RefreshActive() {
    const bool shouldBe = created && enabled && object->IsActiveInScene();
    if (shouldBe == active) return;
    // Stored before the hooks run, so that they see the new state.
    active = shouldBe;
    if (active && !started) Scenes::Get().QueueStart(*this);
    Guarded(typeName, [this] { active ? OnActivate() : OnDeactivate(); });
}

}  // namespace hexward
