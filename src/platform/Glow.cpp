#include "platform/Glow.h"

#include <SDL.h>

#include <array>

namespace hexward {
namespace {

// Halving stops at a width, not after a count, so that the halo looks the same at every resolution.
constexpr int kSmallestWidth = 24;
// The halo is made of the smallest copies. This is how much of each, with all smaller ones, goes into the next.
constexpr std::array<Uint8, 2> kWiderShares{190, 200};
constexpr Uint8 kStrength = 250;

// Sets a texture to add light only as far as there is room for it, so bright lines do not burn to white.
void Lighten(SDL_Texture* texture, Uint8 share) {
    const SDL_BlendMode blend =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, share, share, share);
    SDL_SetTextureAlphaMod(texture, 255);
}

void Blit(SDL_Renderer* renderer, SDL_Texture* texture, SDL_BlendMode blend, Uint8 opacity,
          const SDL_FRect* area = nullptr) {
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, opacity);
    SDL_RenderCopyF(renderer, texture, nullptr, area);
}

}  // namespace

Glow::Glow(SDL_Renderer* renderer, glm::ivec2 pictureSize) : renderer(renderer) {
    glm::ivec2 size = pictureSize;
    while (copies.size() <= kWiderShares.size() || size.x / 2 >= kSmallestWidth) {
        size = (size + 1) / 2;
        copies.push_back({CreateTexture(renderer, TextureUse::Target, size.x, size.y), size});
    }
}

SDL_Texture* Glow::Spread(SDL_Texture* picture) {
    SDL_SetRenderTarget(renderer, copies.front().texture.get());
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    Blit(renderer, picture, SDL_BLENDMODE_ADD, 255);
    // Squaring leaves dim surfaces almost without a halo, and deepens the colour of the bright ones'.
    Blit(renderer, picture, SDL_BLENDMODE_MOD, 255);
    for (std::size_t i = 1; i < copies.size(); ++i) Shrink(copies[i - 1], copies[i]);

    auto copy = copies.rbegin();
    for (const Uint8 share : kWiderShares) {
        SDL_Texture* wider = copy->texture.get();
        SDL_SetRenderTarget(renderer, (++copy)->texture.get());
        Lighten(wider, share);
        SDL_RenderCopy(renderer, wider, nullptr, nullptr);
    }
    Lighten(copy->texture.get(), kStrength);
    return copy->texture.get();
}

// Averages four slightly shifted copies: a plain halving makes the halo of a moving thing blocky and flickering.
void Glow::Shrink(const Copy& from, const Copy& to) {
    constexpr std::array<Vec2, 4> kShifts{{{-0.45f, -0.45f}, {0.45f, 0.45f}, {-0.45f, 0.45f}, {0.45f, -0.45f}}};
    SDL_SetRenderTarget(renderer, to.texture.get());
    int count = 0;
    for (const Vec2 shift : kShifts) {
        const SDL_FRect area{shift.x, shift.y, static_cast<float>(to.size.x), static_cast<float>(to.size.y)};
        ++count;
        const SDL_BlendMode blend = count == 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        Blit(renderer, from.texture.get(), blend, static_cast<Uint8>(255 / count), &area);
    }
}

}  // namespace hexward
