/*
 * Draws a widget's rectangle as a plain fill, a nine-slice or a stretched sprite. Draw first
 * settles whether anything shows, then fits the rectangle to the sprite's shape if asked, and only
 * then cuts it to the progress, so a half-filled picture keeps its scale.
 */
#include "engine/ui/Image.h"

#include "engine/graphics/Colors.h"
#include "engine/graphics/DrawList.h"
#include "engine/scene/Fields.h"

#include <algorithm>

namespace hexward {
namespace {

// A bar that is scaled down to nothing asks for ever wider borders.
constexpr float kLeastMultiplier = 0.01f;

Rect FittedInto(const Rect& area, Vec2 shape) {
    // The tighter side decides: a 50 by 50 shape in a 200 by 100 area is scaled by min(4, 2) to
    // 100 by 100.
    const Vec2 size = shape * std::min(area.width / shape.x, area.height / shape.y);
    return RectOf(area.Centre() - size / 2.0f, size);
}

Rect FilledPart(Rect area, float progress) {
    area.height *= std::min(progress, 1.0f);
    return area;
}

}  // namespace

void Image::Load(const Fields& fields) {
    fields.Read("sprite", sprite);
    fields.Read("color", color);
    fields.Read("glow", glow);
    fields.Read("slice", slice);
    fields.Read("pixelsPerUnitMultiplier", pixelsPerUnitMultiplier);
    fields.Read("keepAspect", keepAspect);
    fields.Read("blocksPointer", blocksPointer);
}

void Image::Draw(DrawList& list, const Rect& area, const Color& tint) const {
    const Paint paint{.color = Tinted(color, tint), .glow = glow};
    // Past this line progress is above 0, and keepAspect implies a sprite whose size can be asked
    // for.
    if (paint.color.a <= 0 || progress <= 0 || area.width <= 0 || area.height <= 0 || (keepAspect && !sprite)) return;

    const Rect shown = FilledPart(keepAspect ? FittedInto(area, sprite.Size()) : area, progress);
    if (!sprite) {
        list.Fill(shown, paint);
    } else if (slice.left + slice.bottom + slice.right + slice.top > 0) {
        // Units per sprite pixel: a multiplier of 2 gives 0.5, and the lower limit caps the result
        // at 100.
        const float borderScale = 1 / std::max(pixelsPerUnitMultiplier, kLeastMultiplier);
        list.NineSlice(sprite, shown, {slice.left, slice.bottom, slice.right, slice.top}, borderScale, paint);
    } else {
        // The sprite is cut by the same share as the rectangle, so it is cropped and not squashed.
        list.Image(sprite, shown, paint, FilledPart(DrawList::kWholeSprite, progress));
    }
}

}  // namespace hexward
