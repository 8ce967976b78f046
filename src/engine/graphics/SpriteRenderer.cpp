/*
 * Draws a sprite as two bands that meet at the material's progress, lit below and faint above.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/graphics/Colors.h"
#include "engine/scene/Fields.h"

#include <algorithm>

namespace hexward {
namespace {

constexpr float kUnlitOpacity = 0.22f;

}  // namespace

void SpriteRenderer::Load(const Fields& fields) {
    PaintedDrawable::Load(fields);
    fields.Read("sprite", sprite);
    // Needs the sprite read before it, and must precede the reading of "size", which may replace
    // it.
    size = sprite.WorldSize();
    fields.Read("size", size);
    fields.Read("material", material);
}

void SpriteRenderer::Draw(DrawList& list) const {
    const Vec2 shown = size == Vec2(0) ? sprite.WorldSize() : size;
    const auto band = [&](float from, float to, float opacity) {
        Paint paint = GetPaint();
        paint.color = Faded(color, opacity);
        // At height 2 and progress 0.75 the lit band spans -1 to 0.5.
        list.Image(sprite, {-shown.x / 2, shown.y * (from - 0.5f), shown.x, shown.y * (to - from)}, paint,
                   {0, from, 1, to - from});
    };
    const float progress = std::clamp(material.GetFloat("_Progress", 1), 0.f, 1.f);
    band(0, progress, 1);
    band(progress, 1, kUnlitOpacity);
}

}  // namespace hexward
