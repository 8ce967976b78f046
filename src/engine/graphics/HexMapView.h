// Shows the tiles of the HexMap on its object.
#pragma once

#include "engine/graphics/Drawable.h"

namespace hexward {

class HexMap;

class HexMapView : public PaintedDrawable {
public:
    void Draw(DrawList& list) const override;
    bool IsInWorldSpace() const override { return true; }

private:
    void Load(const Fields& fields) override;

    Ref<HexMap> map;
};

}  // namespace hexward
