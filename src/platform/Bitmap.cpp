/*
 * Converts between SDL surfaces and rows of RGBA bytes packed without gaps. Take copies the pixels
 * out of a surface, whatever its format; SavePng wraps them in a surface again without a copy.
 */
#include "platform/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <stdexcept>

namespace hexward {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

Bitmap Bitmap::Take(SDL_Surface* surface) {
    // Owns the surface from here on, so it is freed on each way out, even if the allocation below
    // throws.
    const Surface owned(surface, SDL_FreeSurface);
    if (!owned) return {};
    Bitmap bitmap{owned->w, owned->h, std::vector<Pixel>(static_cast<std::size_t>(owned->w) * owned->h)};
    // The source rows may be padded, hence their own pitch; the target's take exactly four bytes a
    // pixel, so 10 pixels take 40.
    SDL_ConvertPixels(owned->w, owned->h, owned->format->format, owned->pixels, owned->pitch, SDL_PIXELFORMAT_RGBA32,
                      bitmap.pixels.data(), owned->w * 4);
    return bitmap;
}

void Bitmap::SavePng(const std::string& file) const {
    // The surface only borrows the pixels, and is only read.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error("Cannot write " + file + ": " + SDL_GetError());
    }
}

}  // namespace hexward
