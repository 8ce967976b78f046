// A sprite, or a plain colour, that fills its rectangle.
#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

namespace hexward {

class Image : public Widget {
public:
    Sprite sprite;
    Color color;
    bool glow = false;
    // The sprite's edges that keep their size, in its own pixels, of which `pixelsPerUnitMultiplier` go to a unit.
    Padding slice;
    float pixelsPerUnitMultiplier = 1;
    // Fits the sprite inside the rectangle instead of stretching it, and shows nothing while there is no sprite.
    bool keepAspect = false;
    // The share that shows, from the bottom up.
    float progress = 1;
    // Keeps presses from what lies beneath.
    bool blocksPointer = false;

    void Draw(DrawList& list, const Rect& area, const Color& tint) const override;

private:
    void Load(const Fields& fields) override;
};

}  // namespace hexward
