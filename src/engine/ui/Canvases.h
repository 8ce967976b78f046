// All the canvases of the scene, in their order: it draws them, and says what they show and what a press would hit.
#pragma once

#include "engine/core/Facility.h"
#include "engine/ui/Canvas.h"

#include <optional>
#include <string>
#include <vector>

namespace hexward {

class DrawList;

// Something on screen that can be pressed or dragged.
struct Control {
    Ref<SceneObject> object;
    std::string name;
    // The first text shown on it.
    std::string caption;
    // The part of it that is on screen, in screen pixels.
    Rect screenRect;
    bool interactable = true;
    // A press at the centre of `screenRect` gets to it: nothing lies on top.
    bool reachable = true;
};

class Canvases : public Facility<Canvases> {
public:
    void Add(Canvas& canvas);
    void Draw(DrawList& list) const;

    // The topmost object that catches the pointer at a screen point, or null where a press falls through to the board.
    SceneObject* HitAt(Vec2 point) const;
    // In drawing order, covered or not.
    std::vector<std::string> VisibleTexts() const;
    // The topmost first.
    std::vector<Control> Controls() const;

    // What a press at the middle of the control would reach in its place, among what is drawn with it on its canvas
    // as the files lay it out, whether the canvas is shown yet or not; null where the press gets to the control.
    static const SceneObject* CoverOf(const SceneObject& control);

private:
    // A visible object, with all that it inherits from those above it.
    struct Shown {
        SceneObject* object = nullptr;
        Rect area;
        Affine placement;
        // The placement and the tint that it is drawn with: a pressed button shrinks, but not the area that it catches.
        Affine drawnPlacement;
        Color tint;
        std::optional<Rect> clip;
        bool ignoresPointer = false;
        // The nearest object at or above it that holds every press, which then gets the press in its place.
        SceneObject* heldBy = nullptr;

        Rect VisibleBounds() const;
        bool Contains(Vec2 point) const;
    };

    // In drawing order. The list is reused by the next call.
    const std::vector<Shown>& Gather() const;
    static void GatherTree(SceneObject& object, const Shown& parent, std::vector<Shown>& into);
    static SceneObject* HitAmong(const std::vector<Shown>& shown, Vec2 point);

    std::vector<Ref<Canvas>> canvases;
    mutable std::vector<Shown> gathered;
};

// The object's first running behaviour of that class or interface, or null.
template <class T>
T* FindRunning(const SceneObject& object) {
    for (const auto& behaviour : object.GetBehaviours()) {
        auto* found = behaviour->IsRunning() ? dynamic_cast<T*>(behaviour.get()) : nullptr;
        if (found) return found;
    }
    return nullptr;
}

}  // namespace hexward
