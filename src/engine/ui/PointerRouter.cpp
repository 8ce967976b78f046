/*
 * Compares the pointer with what it was doing before and sends the resulting events to objects on
 * the canvases. Press picks the click and drag targets, Move may turn the press into a drag, and
 * Release settles it as a click or a drop. The targets chosen at the press stay in force until the
 * release, wherever the pointer goes, except that a drag gives up the click.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvases.h"

#include <utility>

namespace hexward {
namespace {

// Climbs from the object itself through its parents; null goes in and comes out unharmed, as when
// nothing was hit.
template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
    while (object && !FindRunning<Handler>(*object)) object = object->Parent();
    return object;
}

// Destroyed objects stay until the end of the frame, so `target` outlasts whatever its handlers do.
template <class Handler, class Event>
void Send(SceneObject* target, void (Handler::*receive)(const Event&), const Event& event) {
    // By index: a handler may attach more behaviours.
    for (std::size_t i = 0; target && !target->IsDestroyed() && i < target->GetBehaviours().size(); ++i) {
        Behaviour& behaviour = *target->GetBehaviours()[i];
        // Handlers are separate bases beside Behaviour, so the cast finds them at run time and
        // gives null for a behaviour without this one.
        auto* handler = dynamic_cast<Handler*>(&behaviour);
        if (handler && behaviour.IsRunning()) Guarded(behaviour.TypeName(), [&] { (handler->*receive)(event); });
    }
}

}  // namespace

void PointerRouter::Dispatch() {
    const Pointer& pointer = Input::Get().GetPointer();
    // The order lets a press and release within one frame still arrive as both, and lets the final
    // movement count as a drag before the release is judged.
    if (pointer.wentDown) Press(pointer.position);
    if (pointer.held || pointer.wentUp) Move(pointer.position);
    if (pointer.wentUp) Release(pointer.position);

    if (const Vec2 notches = Input::Get().Wheel(); notches != Vec2{0}) {
        Send(NearestWith<WheelHandler>(Canvases::Get().HitAt(pointer.position)), &WheelHandler::OnWheel, notches);
    }
}

void PointerRouter::Press(Vec2 position) {
    SceneObject* hit = Canvases::Get().HitAt(position);
    pressCaught = hit != nullptr;
    clickTarget = NearestWith<ClickHandler>(hit);
    dragTarget = NearestWith<DragHandler>(hit);
    dragging = false;
    lastPosition = position;
    // Sent last, so a handler already finds the state of this press and not of the one before.
    Send(NearestWith<PointerDownHandler>(hit), &PointerDownHandler::OnPointerDown, PointerEvent{position});
}

void PointerRouter::Move(Vec2 position) {
    // Until the drag starts, lastPosition stays at the press, so slow movement adds up. A first
    // step of 30 pixels passes the threshold of 24 and is reported whole; after that, any movement
    // counts.
    if (!dragTarget || glm::distance(position, lastPosition) <= (dragging ? 0 : kDragThreshold)) return;
    dragging = true;
    clickTarget = nullptr;
    const Vec2 delta = position - std::exchange(lastPosition, position);
    Send(dragTarget.Get(), &DragHandler::OnDrag, PointerEvent{position, delta});
}

void PointerRouter::Release(Vec2 position) {
    // The targets are cleared before any handler runs, so handlers see the press as over.
    SceneObject* pressed = std::exchange(clickTarget, nullptr).Get();
    SceneObject* dragged = std::exchange(dragTarget, nullptr).Get();
    SceneObject* hit = Canvases::Get().HitAt(position);
    const PointerEvent event{position};
    if (std::exchange(dragging, false)) {
        // The drop comes before the end of the drag, so the receiver runs while the dragged object
        // has not yet been told to finish.
        Send(NearestWith<DropHandler>(hit), &DropHandler::OnDrop, event);
        Send(dragged, &DragHandler::OnEndDrag, event);
    } else if (pressed == NearestWith<ClickHandler>(hit)) {
        Send(pressed, &ClickHandler::OnPointerClick, event);
    }
}

}  // namespace hexward
