// The components that make an entity visible.
#pragma once

#include "engine/graphics/Sprite.h"

#include <glm/mat4x4.hpp>

namespace hexward {

// Drawn at the entity's LocalTransform, `scale` times its natural size.
struct EntitySprite {
    Sprite sprite;
    Color color;
    int order = 0;
    float scale = 1;
    bool glow = true;
};

// Three columns of rotation and scale, and then the position.
struct WorldMatrix {
    glm::mat4 value{1};
};

// A plain square of side 1 round the origin, placed by the entity's WorldMatrix.
struct EntityQuad {
    Color color;
    int order = 0;
};

void Parse(const Data& data, EntitySprite& sprite);
void Parse(const Data& data, EntityQuad& quad);

}  // namespace hexward
