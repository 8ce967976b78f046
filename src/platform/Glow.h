// The halo round bright things, made without shaders by shrinking the picture and adding the small copies back.
#pragma once

#include "engine/core/Math.h"
#include "platform/Texture.h"

#include <vector>

namespace hexward {

class Glow {
public:
    Glow(SDL_Renderer* renderer, glm::ivec2 pictureSize);

    // The halo of a picture whose alpha says how much each pixel glows, ready to be added to it.
    SDL_Texture* Spread(SDL_Texture* picture);

private:
    struct Copy {
        Texture texture;
        glm::ivec2 size;
    };

    void Shrink(const Copy& from, const Copy& to);

    SDL_Renderer* renderer;
    std::vector<Copy> copies;  // each half the size of the one before
};

}  // namespace hexward
