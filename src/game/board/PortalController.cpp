/*
 * Counts the output events of a visual effect and turns the first three, in order, into the sound,
 * beam and finish callbacks, destroying its own object just before the last. Loading has to fill
 * the effect reference before the start subscribes to it. The check reads only the effect's
 * recipe, so it can judge a portal before an event has come.
 */
#include "game/board/PortalController.h"

#include "engine/graphics/VisualEffect.h"
#include "engine/scene/Fields.h"

#include <fmt/core.h>

namespace hexward {

void PortalController::Load(const Fields& fields) {
    fields.Require("visualEffect", visualEffect);
}

void PortalController::Start() {
    visualEffect->outputEvent.Subscribe(*this, [this](std::string_view) { OnOutputEvent(); });
}

void PortalController::CheckEffect() const {
    constexpr std::size_t kEvents = static_cast<std::size_t>(PortalState::END_PORTAL) + 1;
    const EffectRecipe& recipe = visualEffect->Player().Recipe();
    // The states count from 0, so three events are needed: 2 + 1. Further ones pass here, and
    // match no case when they arrive.
    if (recipe.events.size() >= kEvents) return;
    if (!recipe.authored) throw DataError("a portal's effect has no events");
    const auto fail = [&] {
        recipe.authored->Find("events")
            .value_or(*recipe.authored)
            .Fail(fmt::format("a portal needs {} events: its sound, its beam and its end", kEvents));
    };
    // The field may name the look of another effect, in place of a portal's.
    const auto& named = visualEffect->EffectField();
    if (named && named->IsString()) ReadNamed(*named, fail);
    fail();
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
