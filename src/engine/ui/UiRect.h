// A rectangle on a canvas, anchored to its parent's. Its scale and rotation are those of its object.
//
// Nothing is stored but what was set: every measure is worked out when it is asked for, so it is never stale.
#pragma once

#include "engine/graphics/Affine.h"
#include "engine/scene/SceneObject.h"

namespace hexward {

class Layout;

// How far from the canvas's middle anything is placed, and how large it is, at most: ten screens' height. A number
// beyond is a damaged one, and would lay out nothing that a player could see.
constexpr float kFarthestOnCanvas = 20000;

class UiRect : public Behaviour {
public:
    // Shares of the parent's rectangle, from (0, 0), bottom left, to (1, 1).
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    // The share of its own rectangle that it is placed by, and scales and turns about.
    Vec2 pivot{0.5f};
    // From the anchors to the pivot.
    Vec2 anchoredPosition{0};
    // How much larger it is than the box between its anchors: its size, where they coincide.
    Vec2 extraSize{0};
    // Takes the height of its layout or its text.
    bool fitContent = false;

    // These hold for all below it too. What is fully transparent or clipped away cannot be pressed.
    float opacity = 1;
    bool clip = false;
    bool ignoresPointer = false;
    // Catches every press on it, and lets nothing below it act on one.
    bool swallowsPointer = false;

    float Width() const;
    float Height() const;
    Vec2 Size() const { return {Width(), Height()}; }
    // The height it would like in a layout.
    float PreferredHeight() const;

    // Its rectangle about its own pivot, and, before scale and rotation, about its parent's.
    Rect Area() const;
    Rect AreaInParent() const;

    // The upright box around it, in screen pixels.
    Rect ScreenRect() const;
    // The point of the board that the camera shows behind its pivot.
    Vec3 WorldPosition() const;

protected:
    void Load(const Fields& fields) override;

private:
    const Layout* ArrangedBy() const;
    const UiRect* ParentRect() const;
};

// An object without a UiRect shares its parent's rectangle; above the canvases, that is the screen.
Rect AreaOf(const SceneObject& object);
// From an object's own coordinates to its parent's, and to screen pixels.
Affine PlacementInParent(const SceneObject& object);
Affine PlacementOnScreen(const SceneObject& object);
// The screen pixels that the object's area covers, as placed.
Rect BoundsOnScreen(const SceneObject& object);

}  // namespace hexward
