// A picture in memory.
#pragma once

#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Surface;

namespace hexward {

struct Bitmap {
    using Pixel = std::array<std::uint8_t, 4>;  // red, green, blue, alpha

    int width = 0, height = 0;
    std::vector<Pixel> pixels;  // top row first
    Vec2 origin{0, 0};          // from the bottom left corner

    // Copies the surface and frees it. A null surface gives an empty bitmap.
    static Bitmap Take(SDL_Surface* surface);

    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    // Throws when the file cannot be written.
    void SavePng(const std::string& file) const;
};

}  // namespace hexward
