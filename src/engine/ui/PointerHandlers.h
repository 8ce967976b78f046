// What a behaviour on a canvas implements to hear from the pointer.
//
// An object with a handler catches the pointer over its whole rectangle. Each event goes to the nearest object, at or
// above the one that was hit, that has a handler for it. A handler may destroy anything, itself included.
#pragma once

#include "engine/core/Math.h"

namespace hexward {

// In screen pixels.
struct PointerEvent {
    Vec2 position{0};
    // The way since the last drag event, or since the press.
    Vec2 delta{0};
};

struct PointerHandler {
    virtual ~PointerHandler() = default;
};

struct PointerDownHandler : virtual PointerHandler {
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// A press and a release on the same object, with no drag in between.
struct ClickHandler : virtual PointerHandler {
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

struct DragHandler : virtual PointerHandler {
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

// A drag, wherever it began, ended on this object.
struct DropHandler : virtual PointerHandler {
    virtual void OnDrop(const PointerEvent& event) = 0;
};

struct WheelHandler : virtual PointerHandler {
    // Notches to the right and upwards.
    virtual void OnWheel(const Vec2& notches) = 0;
};

}  // namespace hexward
