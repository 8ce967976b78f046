// Draws one particle of an effect: a sprite, a ring or a curve.
#pragma once

#include "engine/graphics/EffectRecipe.h"

namespace hexward {

void DrawParticle(DrawList& list, const Emitter& emitter, const EffectValues& values, Formula::Inputs inputs,
                  float opacity);

}  // namespace hexward
