/*
 * Draws a line through its positions as two layers for each segment: a wide haze in the drawable's
 * paint, then a core in `coreColor` over it.
 */
#include "engine/graphics/LineRenderer.h"

#include "engine/scene/Fields.h"

namespace hexward {

void LineRenderer::Load(const Fields& fields) {
    blend = Blend::Additive;
    PaintedDrawable::Load(fields);
    fields.Read("width", width);
    fields.Read("coreColor", coreColor);
    fields.Read("coreWidth", coreWidth);
}

void LineRenderer::Draw(DrawList& list) const {
    const float haze = width * widthMultiplier;
    Paint core = GetPaint();
    core.color = coreColor;
    // Starts at 1 to pair each position with the one before, so fewer than two draw nothing.
    for (std::size_t i = 1; i < positions.size(); ++i) {
        list.Line(positions[i - 1], positions[i], haze, GetPaint(), 1);
        list.Line(positions[i - 1], positions[i], haze * coreWidth, core, 0.5f);
    }
}

}  // namespace hexward
