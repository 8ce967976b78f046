// A piece of vector art, named by its resource path. As cheap to copy as a pointer, and never dangles.
#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace hexward {

class Data;

class Sprite {
public:
    static constexpr float kPixelsPerUnit = 200;

    struct Source {
        std::string path;
        std::string svg;
        Vec2 size;
    };

    Sprite() = default;

    // Empty when there is no such file. Throws when the file is not an SVG picture with a size.
    static Sprite Load(std::string_view path);
    // For art that does not come from a file.
    static Sprite FromSvg(std::string_view path, std::string_view svg);

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Sprite&) const = default;

    std::string_view Path() const { return source ? std::string_view(source->path) : std::string_view(); }
    // The natural size, in the picture's own pixels and in world units; zero when empty.
    Vec2 Size() const { return source ? source->size : Vec2{0, 0}; }
    Vec2 WorldSize() const { return Size() / kPixelsPerUnit; }
    const Source* GetSource() const { return source; }

private:
    const Source* source = nullptr;
};

// Reads a resource path. "" is the empty sprite; a path without a file is an error.
void Parse(const Data& data, Sprite& sprite);

}  // namespace hexward
