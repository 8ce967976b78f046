/*
 * Fills the two components from authored data: `sprite` goes through Require, the other fields
 * through Read, over the defaults their structs set.
 */
#include "engine/graphics/EntityGraphics.h"

#include "engine/data/Data.h"

namespace hexward {

void Parse(const Data& data, EntitySprite& sprite) {
    data.Require("sprite", sprite.sprite);
    data.Read("color", sprite.color);
    data.Read("order", sprite.order);
    data.Read("scale", sprite.scale);
    data.Read("glow", sprite.glow);
}

void Parse(const Data& data, EntityQuad& quad) {
    data.Read("color", quad.color);
    data.Read("order", quad.order);
}

}  // namespace hexward
