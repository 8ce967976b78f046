// The player's one pointer, a finger or the mouse, and the one key.
#pragma once

#include "engine/core/Facility.h"
#include "engine/core/Math.h"

#include <deque>

namespace hexward {

struct InputEvent {
    // Escape is also a phone's back key.
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, Escape };

    Kind kind = Kind::PointerMove;
    // In screen pixels. Only the three pointer kinds have one.
    Vec2 position{0};
    bool touch = false;
    // Notches to the right and upwards.
    Vec2 wheel{0};
};

struct Pointer {
    Vec2 position{0};
    // The player last used a finger, which has no position between two touches.
    bool isTouch = false;
    bool held = false;
    // In this frame. Never both.
    bool wentDown = false;
    bool wentUp = false;
};

class Input : public Facility<Input> {
public:
    void Push(const InputEvent& event) { pending.push_back(event); }

    // Takes the pending events up to the first press, release or key. The rest waits for the next frame, so a tap
    // quicker than a frame is still seen as a press and then a release, each where it happened.
    void BeginFrame();

    const Pointer& GetPointer() const { return pointer; }
    Vec2 Wheel() const { return wheel; }
    bool EscapeWentDown() const { return escapeWentDown; }

private:
    void Apply(const InputEvent& event);

    std::deque<InputEvent> pending;
    Pointer pointer;
    Vec2 wheel{0};
    bool escapeWentDown = false;
};

}  // namespace hexward
