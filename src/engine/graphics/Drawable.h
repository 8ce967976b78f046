// The base of the behaviours that show something in the world.
#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/scene/Behaviour.h"

namespace hexward {

class Drawable : public Behaviour {
public:
    // Lower orders are painted first; equal ones in the order of the scene's tree, and then the entities.
    int order = 0;

    // `list.transform` starts from the object's own space, or from the world's if IsInWorldSpace. It may be changed.
    virtual void Draw(DrawList& list) const = 0;
    virtual bool IsInWorldSpace() const { return false; }
};

// A drawable with one colour. Its fields are "order", "color" and "glow".
class PaintedDrawable : public Drawable {
public:
    Color color;
    bool glow = true;
    Blend blend = Blend::Alpha;

protected:
    void Load(const Fields& fields) override;
    Paint GetPaint() const { return {color, blend, glow}; }
};

// Marks a behaviour that draws its own object and all below it, as a canvas does. The world leaves those out.
struct DrawsOwnTree {
    virtual ~DrawsOwnTree() = default;
};

// At the natural size of the sprite.
void DrawCentred(DrawList& list, Sprite sprite, const Paint& paint, Vec2 centre = {0, 0});

}  // namespace hexward
