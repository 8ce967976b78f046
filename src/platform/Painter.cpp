/*
 * Turns the batches of a draw list into triangles in target pixels and gathers them into as few
 * SDL calls as the painting order allows. Triangles and glyphs both pass through Prepare, which
 * sets the texture and style, and then AddVertex, which fills the pending list that Flush draws.
 * Prepare flushes first when texture, opacity or style changes, so one call never mixes them. The
 * cache's BeginFrame has to run before the first picture of a frame is fetched.
 */
#include "platform/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace hexward {
namespace {

// Letters up to this many pixels are rasterised at every whole size, larger ones in steps.
constexpr float kExactTextSize = 40;
constexpr float kLargestTextSize = 360;
constexpr float kTextStepsPerDoubling = 5;
constexpr float kFarAway = 30000;

// Colour blends as usual. Alpha grows under what glows and is wiped by what covers it.
SDL_BlendMode GlowRecording(Blend blend, bool glow) {
    // At half opacity, Alpha leaves half the old colour. The target's alpha becomes 0.5 + 0.5 *
    // old if the batch glows and 0.5 * old if not. Additive light covers nothing, so it keeps the
    // old alpha whole.
    const SDL_BlendFactor kept = blend == Blend::Alpha ? SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA : SDL_BLENDFACTOR_ONE;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, kept, SDL_BLENDOPERATION_ADD,
                                      glow ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ZERO, kept, SDL_BLENDOPERATION_ADD);
}

bool IsOpaque(const DrawList::Batch& batch, std::span<const DrawList::Vertex> triangles) {
    return batch.kind == DrawList::Kind::Shape && !batch.sprite && batch.blend == Blend::Alpha &&
           std::ranges::all_of(triangles, [](const DrawList::Vertex& vertex) { return vertex.color[3] == 255; });
}

float RasterSize(float shown) {
    if (shown <= kExactTextSize) return std::round(shown);
    // For 50 pixels, log2 is 5.64, times 5 is 28.2, rounded up 29, and 2^(29/5) rounds to 56. A
    // letter that grows smoothly thus needs few bitmaps, each shrunk a little rather than
    // stretched, until the largest size caps it.
    const float stepped = std::exp2(std::ceil(std::log2(shown) * kTextStepsPerDoubling) / kTextStepsPerDoubling);
    return std::min(std::round(stepped), kLargestTextSize);
}

// Also turns "not a number" into a number.
float Within(float value, float low, float high) {
    return value > low ? std::min(value, high) : low;
}

SDL_Rect ToPixels(const Rect& clip, const Affine& toPixels) {
    const auto corner = [&](Vec2 point) {
        const Vec2 pixel = glm::round(toPixels(point));
        return glm::ivec2(Within(pixel.x, 0, kFarAway), Within(pixel.y, 0, kFarAway));
    };
    // Game y points up and pixel y down, so the top left corner has the larger game y. Corners are
    // rounded, not the size: x from 10.4 to 15.6 becomes 10 to 16, and clips that share an edge
    // still meet.
    const glm::ivec2 topLeft = corner({clip.x, clip.y + clip.height});
    const glm::ivec2 size = corner({clip.x + clip.width, clip.y}) - topLeft;
    return {topLeft.x, topLeft.y, size.x, size.y};
}

}  // namespace

// Setting the blend mode doubles as the test for glow: a driver that cannot do it returns an
// error, and Flush then keeps to the plain modes.
Painter::Painter(SDL_Renderer* renderer, const Fonts& fonts)
    : renderer(renderer),
      pictures(renderer, fonts),
      recordsGlow(SDL_SetRenderDrawBlendMode(renderer, GlowRecording(Blend::Alpha, false)) == 0) {}

Painter::~Painter() = default;

void Painter::PaintAll(const DrawList& list, const Affine& toPixels) {
    screenToPixels = toPixels;
    pending.clear();
    pictures.BeginFrame();
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.kind == DrawList::Kind::Text) {
            for (const DrawList::Glyph& glyph : list.Glyphs().subspan(batch.first, batch.count)) AddGlyph(batch, glyph);
        } else {
            AddTriangles(batch, list.Vertices().subspan(batch.first, batch.count));
        }
    }
    Flush();
    SDL_RenderSetClipRect(renderer, nullptr);
}

void Painter::AddTriangles(const DrawList::Batch& batch, std::span<const DrawList::Vertex> triangles) {
    if (IsOpaque(batch, triangles)) return AddOpaque(batch, triangles);
    Picture picture;
    if (batch.sprite) {
        picture = pictures.Of(batch.sprite, DrawList::Magnification(batch.detail) * screenToPixels.Scale());
        if (!picture.texture) return;
    } else if (batch.kind == DrawList::Kind::Stroke) {
        picture = pictures.StrokeProfile();
    }
    Prepare(batch, picture.texture);
    for (const DrawList::Vertex& vertex : triangles) {
        AddVertex(screenToPixels(vertex.position), vertex.uv, picture, vertex.color);
    }
}

// What hides all beneath it, as the backdrop does, is written without blending, which is dear on a software driver.
void Painter::AddOpaque(const DrawList::Batch& batch, std::span<const DrawList::Vertex> triangles) {
    Prepare(batch, nullptr, true);
    for (DrawList::Vertex vertex : triangles) {
        // Without blending the alpha is stored as it is, so it must already be what blending would
        // have left: full for glow, none for cover.
        vertex.color[3] = batch.glow ? 255 : 0;
        AddVertex(screenToPixels(vertex.position), vertex.uv, {}, vertex.color);
    }
}

void Painter::AddGlyph(const DrawList::Batch& batch, const DrawList::Glyph& glyph) {
    Affine place = screenToPixels * glyph.placement;
    const float shown = place.Scale();
    // Written this way round, it also turns away a scale that is not a number.
    if (!(shown >= 1)) return;
    const float size = RasterSize(shown);
    const Picture& picture = pictures.Of(glyph.letter, glyph.weight, static_cast<int>(size));
    if (!picture.texture) return;

    // Small upright letters are sharpest pixel for pixel, on a baseline between two rows.
    const bool exact = shown <= kExactTextSize && place.x.y == 0;
    if (exact) place.origin.y = std::round(place.origin.y);
    // A letter shown at 17.4 pixels has a bitmap of size 17. Dividing by 17.4 cancels the scale in
    // `place`, so one texel covers one pixel; dividing by 17 would stretch it by 2%. Other letters
    // are scaled from raster size to shown size.
    const float perPixel = 1 / (exact ? shown : size);

    Prepare(batch, picture.texture);
    for (const Vec2 uv : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        AddVertex(place((uv * picture.size - picture.origin) * perPixel), uv, picture, glyph.color);
    }
}

void Painter::AddVertex(Vec2 pixel, Vec2 uv, const Picture& picture, const Bitmap::Pixel& color) {
    const Vec2 texel = picture.uvBottomLeft + Vec2{Within(uv.x, 0, 1), Within(uv.y, 0, 1)} * picture.uvSpan;
    pending.push_back({{Within(pixel.x, -kFarAway, kFarAway), Within(pixel.y, -kFarAway, kFarAway)},
                       {color[0], color[1], color[2], color[3]},
                       {texel.x, texel.y}});
}

void Painter::Prepare(const DrawList::Batch& batch, SDL_Texture* texture, bool opaque) {
    // Has to come before the new state is stored, because Flush draws with the old one.
    if (texture != pendingTexture || opaque != pendingOpaque || !batch.BlendsLike(pendingStyle)) Flush();
    pendingTexture = texture;
    pendingOpaque = opaque;
    pendingStyle = batch;
}

void Painter::Flush() {
    if (pending.empty()) return;
    const SDL_BlendMode plain = pendingStyle.blend == Blend::Alpha ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD;
    const SDL_BlendMode blend = recordsGlow ? GlowRecording(pendingStyle.blend, pendingStyle.glow) : plain;
    // SDL_RenderGeometry takes the blend mode from the texture if there is one, and otherwise from
    // the renderer.
    if (pendingTexture) SDL_SetTextureBlendMode(pendingTexture, blend);
    SDL_SetRenderDrawBlendMode(renderer, pendingOpaque ? SDL_BLENDMODE_NONE : blend);

    const SDL_Rect clip = ToPixels(pendingStyle.clip.value_or(Rect{}), screenToPixels);
    if (!pendingStyle.clip || !SDL_RectEmpty(&clip)) {
        SDL_RenderSetClipRect(renderer, pendingStyle.clip ? &clip : nullptr);
        SDL_RenderGeometry(renderer, pendingTexture, pending.data(), static_cast<int>(pending.size()), nullptr, 0);
    }
    pending.clear();
}

}  // namespace hexward
