// The orthographic camera. It looks along +z at the board, which lies in the plane z = 0.
#pragma once

#include "engine/core/AppStatic.h"
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace hexward {

class Camera : public Behaviour {
public:
    // The scene's camera. Throws when there is none.
    static Camera& Current() { return *current; }
    static Camera* Find() { return current.Get(); }
    // Whether a scene is refused when it makes none. One that the player sees places its controls and draws its world
    // through it, and without it could neither be shown nor left.
    static inline bool& required = AppStatic(false);

    // Half the height of the view, in world units.
    float orthographicSize = 5;

    float PixelsPerUnit() const;
    // The point of the board plane under a screen point.
    Vec3 ScreenToWorld(Vec2 point) const;
    Vec2 WorldToScreen(Vec3 point) const;

private:
    void Load(const Fields& fields) override;
    void OnCreate() override { current = this; }

    static inline Ref<Camera> current;
};

}  // namespace hexward
