/*
 * Loads the fields common to drawables of one colour, and draws sprites centred on a point.
 */
#include "engine/graphics/Drawable.h"

#include "engine/scene/Fields.h"

namespace hexward {

// `blend` is not read, so it stays as code sets it.
void PaintedDrawable::Load(const Fields& fields) {
    fields.Read("order", order);
    fields.Read("color", color);
    fields.Read("glow", glow);
}

void DrawCentred(DrawList& list, Sprite sprite, const Paint& paint, Vec2 centre) {
    const Vec2 size = sprite.WorldSize();
    list.Image(sprite, {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y}, paint);
}

}  // namespace hexward
