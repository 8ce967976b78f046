// Fills the screen behind everything: a dark ground, with a pool of coloured light in the middle.
#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Material.h"

namespace hexward {

class Backdrop : public Drawable {
public:
    Color ground{0, 0, 0};
    // The light's colour goes from "_ColorTo0" to "_ColorTo1" as "_WaveProgress" goes from 0 to 1.
    Material material;
    // How much of the light shows in the middle of the screen.
    float strength = 0.2f;

    void Draw(DrawList& list) const override;

private:
    void Load(const Fields& fields) override;
};

}  // namespace hexward
