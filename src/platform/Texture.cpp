/*
 * Makes SDL textures in a single pixel format and ties each to a deleter that destroys it with its
 * owner. They have to go before their renderer does.
 */
#include "platform/Texture.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace hexward {

void TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

Texture CreateTexture(SDL_Renderer* renderer, TextureUse use, int width, int height) {
    const int access = use == TextureUse::Target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
    // PictureCache packs its pixels to match this format.
    Texture texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, access, width, height));
    if (!texture) throw std::runtime_error(std::string("Cannot create a texture: ") + SDL_GetError());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace hexward
