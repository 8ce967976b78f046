// Shows the tiles of the HexMap on its object, each tinted by its cell's colour.
#pragma once

#include "engine/graphics/Drawable.h"

namespace hexward {

class HexMap;

class HexMapRenderer : public PaintedDrawable {
public:
    void Draw(DrawList& list) const override;
    bool IsInWorldSpace() const override { return true; }

private:
    void Load(const Fields& fields) override;

    Ref<HexMap> map;
};

}  // namespace hexward
