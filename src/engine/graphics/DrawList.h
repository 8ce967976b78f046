// One frame's picture, as triangles and letters in the order they are painted. The platform turns it into pixels.
#pragma once

#include "engine/core/Math.h"
#include "engine/graphics/Affine.h"
#include "engine/graphics/FontMetrics.h"
#include "engine/graphics/Sprite.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace hexward {

enum class Blend : std::uint8_t { Alpha, Additive };

// What is painted with `glow` spreads a halo. What is alpha-blended without it covers the glow of what lies beneath.
struct Paint {
    Color color{1, 1, 1, 1};
    Blend blend = Blend::Alpha;
    bool glow = false;
};

// The edges of a sprite that keep their size when it is stretched, in the sprite's own pixels.
struct SliceBorders {
    float left = 0, bottom = 0, right = 0, top = 0;
};

class DrawList {
public:
    // Parts of a sprite are given from (0, 0), bottom left, to (1, 1).
    static constexpr Rect kWholeSprite{0, 0, 1, 1};

    // A corner of a quad, whose colours blend across it.
    struct Corner {
        Vec2 position{0, 0};
        Color color{1, 1, 1, 1};
    };

    struct Vertex {
        Vec2 position;
        Vec2 uv;
        std::array<std::uint8_t, 4> color;
    };

    struct Glyph {
        char32_t letter;
        FontWeight weight;
        Affine placement;  // of a letter of size 1 whose baseline starts at the origin
        std::array<std::uint8_t, 4> color;
    };

    // In a stroke, u runs from 0 to 1 across the line, and v is the share of its width that is solid. The rest fades
    // out evenly towards both edges.
    enum class Kind : std::uint8_t { Shape, Stroke, Text };

    // A run of vertices (three to a triangle) or of glyphs that are painted alike.
    struct Batch {
        Kind kind = Kind::Shape;
        Sprite sprite;   // empty for plain colour
        int detail = 0;  // see Magnification
        Blend blend = Blend::Alpha;
        bool glow = false;
        std::optional<Rect> clip;
        std::size_t first = 0, count = 0;

        // The same blend, glow and clip.
        bool BlendsLike(const Batch& other) const;
    };

    // Takes all coordinates below to game-screen pixels, origin bottom left. Set it freely between calls.
    Affine transform;

    // Empties the list for the next frame, keeping its memory.
    void Clear();

    // Until the matching pop, nothing shows outside the upright box around `area`, nor outside earlier clips.
    void PushClip(const Rect& area);
    void PopClip();

    void Fill(const Rect& area, const Paint& paint);
    // An empty sprite draws nothing.
    void Image(Sprite sprite, const Rect& area, const Paint& paint, const Rect& part = kWholeSprite);
    // `borderScale` is the length of one of the sprite's pixels. Borders that do not fit shrink together.
    void NineSlice(Sprite sprite, const Rect& area, const SliceBorders& borders, float borderScale, const Paint& paint);
    // Plain colour. The corners go round the shape.
    void Quad(const std::array<Corner, 4>& corners);

    // Lines and arcs have smooth edges. `softness` is the share of the width that fades out, up to 1 for a haze.
    void Line(Vec2 from, Vec2 to, float width, const Paint& paint, float softness = 0);
    void Polyline(std::span<const Vec2> points, float width, const Paint& paint, float softness = 0);
    // Angles are radians, anticlockwise from +x; `sweep` may be negative.
    void Arc(Vec2 centre, float radius, float width, float from, float sweep, const Paint& paint, float softness = 0);

    // One line of text, spaced by FontMetrics, whose baseline starts at `start`.
    void Text(std::string_view utf8, Vec2 start, float size, FontWeight weight, const Paint& paint);

    std::span<const Batch> Batches() const { return batches; }
    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const Glyph> Glyphs() const { return glyphs; }

    // Game-screen pixels per sprite pixel that a batch's detail stands for. It moves in coarse steps, so a sprite that
    // grows or shrinks is rasterised a few times and not every frame.
    static float Magnification(int detail);

private:
    // A cut across a line, in game-screen pixels.
    struct Rib {
        Vec2 centre;
        Vec2 across;
    };

    Batch& BatchFor(const Paint& paint, Sprite sprite = {}, float magnification = 1, Kind kind = Kind::Shape);
    void AddImage(Batch& batch, const Rect& area, const Rect& part, const Color& color);
    void AddQuad(Batch& batch, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    void StrokeRibs(float width, const Paint& paint, float softness);

    std::vector<Batch> batches;
    std::vector<Vertex> vertices;
    std::vector<Glyph> glyphs;
    std::vector<Rect> clips;
    std::vector<Rib> ribs;
};

}  // namespace hexward
