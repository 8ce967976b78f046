// Turns the pointer's state into presses, clicks, drags and drops for the handlers on the canvases.
#pragma once

#include "engine/core/Facility.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerHandlers.h"

namespace hexward {

class PointerRouter : public Facility<PointerRouter> {
public:
    // How far a press may wander, in screen pixels, before it is a drag.
    static constexpr float kDragThreshold = 24;

    // Once a frame. It looks at the canvases only when the pointer did something.
    void Dispatch();

    // The pointer went down on this object, and releasing it there would be a click.
    bool IsPressing(const SceneObject& object) const { return clickTarget.Get() == &object; }
    // The last press went down on something on a canvas, such as a dialog or a control, and not on the world behind.
    bool WasPressCaught() const { return pressCaught; }

private:
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);

    Ref<SceneObject> clickTarget;
    Ref<SceneObject> dragTarget;
    bool dragging = false;
    bool pressCaught = false;
    // Of the press, and then of the last drag event.
    Vec2 lastPosition{0};
};

}  // namespace hexward
