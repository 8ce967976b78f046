/*
 * Feeds queued events into the state of the pointer, wheel and key, one frame's worth at a time.
 */
#include "engine/input/Input.h"

namespace hexward {

void Input::BeginFrame() {
    // Left set, these flags would stop the loop below before its first event.
    pointer.wentDown = pointer.wentUp = escapeWentDown = false;
    wheel = Vec2{0};
    while (!pending.empty() && !pointer.wentDown && !pointer.wentUp && !escapeWentDown) {
        Apply(pending.front());
        pending.pop_front();
    }
}

void Input::Apply(const InputEvent& event) {
    using enum InputEvent::Kind;
    if (event.kind == Escape) {
        escapeWentDown = true;
    } else if (event.kind == Wheel) {
        wheel += event.wheel;
    } else if (!pointer.held || event.touch == pointer.isTouch) {  // One device cannot take over another's drag.
        pointer.position = event.position;
        pointer.isTouch = event.touch;
        // Both tests need `held` as it was before this event, so it is updated last.
        pointer.wentDown = event.kind == PointerDown && !pointer.held;
        pointer.wentUp = event.kind == PointerUp && pointer.held;
        if (event.kind != PointerMove) pointer.held = event.kind == PointerDown;
    }
}

}  // namespace hexward
