// Shows a sprite, centred on its object.
#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Material.h"

namespace hexward {

class SpriteRenderer : public PaintedDrawable {
public:
    Sprite sprite;
    // In the object's units. A sprite given in data sets it to its natural size, unless "size" is given too. Zero
    // stands for the natural size.
    Vec2 size{0};
    // With a float "_Progress" below 1, the sprite is lit only that far up from its bottom.
    Material material;

    void Draw(DrawList& list) const override;

private:
    void Load(const Fields& fields) override;
};

}  // namespace hexward
