// Paints a draw list onto the current target, in as few calls as it can. The target's alpha records what glows.
#pragma once

#include "engine/graphics/DrawList.h"
#include "platform/PictureCache.h"

#include <memory>
#include <vector>

struct SDL_Vertex;

namespace hexward {

class Painter {
public:
    Painter(SDL_Renderer* renderer, const Fonts& fonts);
    ~Painter();

    // False on a renderer too plain to record glow; the picture is then drawn without it.
    bool RecordsGlow() const { return recordsGlow; }

    // `toPixels` takes the game screen to the target, whose origin is top left.
    void PaintAll(const DrawList& list, const Affine& toPixels);

private:
    void AddTriangles(const DrawList::Batch& batch, std::span<const DrawList::Vertex> triangles);
    void AddGlyph(const DrawList::Batch& batch, const DrawList::Glyph& glyph);
    void AddVertex(Vec2 pixel, Vec2 uv, const Picture& picture, const Bitmap::Pixel& color);
    void AddOpaque(const DrawList::Batch& batch, std::span<const DrawList::Vertex> triangles);
    void Prepare(const DrawList::Batch& batch, SDL_Texture* texture, bool opaque = false);
    void Flush();

    SDL_Renderer* renderer;
    PictureCache pictures;
    bool recordsGlow;
    Affine screenToPixels;

    // The call being gathered.
    std::vector<SDL_Vertex> pending;
    SDL_Texture* pendingTexture = nullptr;
    DrawList::Batch pendingStyle;
    bool pendingOpaque = false;
};

}  // namespace hexward
