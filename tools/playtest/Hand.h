// The player's finger or mouse. Points are in screen pixels, and every step of a gesture takes one frame.
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Canvases.h"

#include <optional>
#include <string_view>

namespace hexward {

class Session;

class Hand {
public:
    explicit Hand(Session& session) : session(session) {}

    void Press(Vec2 point) { Point(InputEvent::Kind::PointerDown, point); }
    void MoveTo(Vec2 point) { Point(InputEvent::Kind::PointerMove, point); }
    void Release() { Point(InputEvent::Kind::PointerUp, position); }
    void TurnWheel(Vec2 notches) { Send({.kind = InputEvent::Kind::Wheel, .wheel = notches}); }
    void PressEscape() { Send({.kind = InputEvent::Kind::Escape}); }

    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, int frames = 8);

    // A tower is placed in two steps. A finger presses the button and lifts over the cell; a mouse clicks on each.
    void PickUp(Vec2 button);
    void PutDown(Cell cell);
    // Where to point so that the placement cursor, which floats above a finger, is on the cell.
    Vec2 AimAt(Cell cell) const;

    // Waits a few seconds for such a control to be uncovered and at rest.
    std::optional<Control> AwaitControl(std::string_view nameOrCaption);

private:
    void Point(InputEvent::Kind kind, Vec2 point);
    void Send(const InputEvent& event);
    bool IsMouse() const;

    Session& session;
    Vec2 position{0};
};

// The topmost control of that name or caption that nothing covers.
std::optional<Control> FindControl(std::string_view nameOrCaption);
Vec2 ScreenPointOf(Cell cell);

}  // namespace hexward
