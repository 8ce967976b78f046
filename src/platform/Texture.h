// An SDL texture that frees itself.
#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace hexward {

struct TextureDeleter {
    void operator()(SDL_Texture* texture) const;
};

using Texture = std::unique_ptr<SDL_Texture, TextureDeleter>;

enum class TextureUse { Picture, Target };

// Smoothly filtered. Throws when the graphics device refuses.
Texture CreateTexture(SDL_Renderer* renderer, TextureUse use, int width, int height);

}  // namespace hexward
