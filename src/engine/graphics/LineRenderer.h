// Shows a beam of light through points of the world: a bright core in a haze of its colour.
#pragma once

#include "engine/graphics/Drawable.h"

#include <vector>

namespace hexward {

class LineRenderer : public PaintedDrawable {
public:
    std::vector<Vec3> positions;
    // The haze is `width * widthMultiplier` world units wide.
    float width = 1;
    float widthMultiplier = 1;
    Color coreColor;
    // The core's share of the width.
    float coreWidth = 0.2f;

    void Draw(DrawList& list) const override;
    bool IsInWorldSpace() const override { return true; }

private:
    void Load(const Fields& fields) override;
};

}  // namespace hexward
