#include "playtest/Hand.h"

#include "engine/scene/Camera.h"
#include "engine/scene/HexMap.h"
#include "game/board/MouseZoneController.h"
#include "playtest/Session.h"

#include <utility>

namespace hexward {
namespace {

// Longer than any dialog takes to arrive.
constexpr double kPatienceSeconds = 3;
// In pixels, and in pixels a second. A control that has only begun to zoom in is slow too, but still small.
constexpr float kSmallestTarget = 24;
constexpr float kRestingSpeed = 90;

bool IsAtRest(const Rect& before, const Rect& now, float seconds) {
    const float change =
        glm::length(Vec4{now.x, now.y, now.width, now.height} - Vec4{before.x, before.y, before.width, before.height});
    return change <= kRestingSpeed * seconds && std::min(now.width, now.height) >= kSmallestTarget;
}

}  // namespace

void Hand::Tap(Vec2 point) {
    Press(point);
    Release();
}

void Hand::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    for (int frame = 1; frame <= frames; ++frame) MoveTo(from + (to - from) * (static_cast<float>(frame) / frames));
    Release();
}

void Hand::PickUp(Vec2 button) {
    Press(button);
    if (IsMouse()) Release();
}

void Hand::PutDown(Cell cell) {
    MoveTo(AimAt(cell));
    if (IsMouse()) {
        // A mouse takes a moment to get there, and by then the sheet that the tower came from has slid away.
        for (int frame = 0; frame < session.Options().fps / 2 && Canvases::Get().HitAt(AimAt(cell)); ++frame) {
            MoveTo(AimAt(cell));
        }
        Press(AimAt(cell));
    }
    Release();
}

Vec2 Hand::AimAt(Cell cell) const {
    const Vec3 below{0, IsMouse() ? 0 : MouseZoneController::kTouchOffset, 0};
    return Camera::Current().WorldToScreen(HexMap::CellToWorld(cell) - below);
}

std::optional<Control> Hand::AwaitControl(std::string_view nameOrCaption) {
    std::optional<Control> control;
    const auto hasSettled = [&] {
        const std::optional<Control> before = std::exchange(control, FindControl(nameOrCaption));
        return before && control && before->object == control->object &&
               IsAtRest(before->screenRect, control->screenRect, 1.0f / session.Options().fps);
    };
    return session.RunUntil(hasSettled, kPatienceSeconds) ? control : std::nullopt;
}

void Hand::Point(InputEvent::Kind kind, Vec2 point) {
    position = point;
    Send({.kind = kind, .position = point, .touch = !IsMouse()});
}

void Hand::Send(const InputEvent& event) {
    Input::Get().Push(event);
    session.Step();
}

bool Hand::IsMouse() const {
    return session.Options().mouse;
}

std::optional<Control> FindControl(std::string_view nameOrCaption) {
    for (const Control& control : Canvases::Get().Controls()) {
        if (control.reachable && (control.name == nameOrCaption || control.caption == nameOrCaption)) return control;
    }
    return std::nullopt;
}

Vec2 ScreenPointOf(Cell cell) {
    return Camera::Current().WorldToScreen(HexMap::CellToWorld(cell));
}

}  // namespace hexward
