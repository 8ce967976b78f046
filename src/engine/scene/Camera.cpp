/*
 * Converts between screen pixels and world units, with the camera's position at the centre of the
 * screen.
 */
#include "engine/scene/Camera.h"

#include "engine/core/Screen.h"
#include "engine/scene/Fields.h"

namespace hexward {

void Camera::Load(const Fields& fields) {
    fields.Read("orthographicSize", orthographicSize);
}

float Camera::PixelsPerUnit() const {
    // A screen 1080 high with a half height of 5 shows 10 units, so 108 pixels each.
    return Screen::Get().Size().y / (2 * orthographicSize);
}

Vec3 Camera::ScreenToWorld(Vec2 point) const {
    return {Vec2{Object().WorldPosition()} + (point - Screen::Get().Size() / 2.0f) / PixelsPerUnit(), 0};
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
    return Vec2{point - Object().WorldPosition()} * PixelsPerUnit() + Screen::Get().Size() / 2.0f;
}

}  // namespace hexward
