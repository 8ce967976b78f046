/*
 * Draws a sprite for each painted cell of the map, in the drawable's paint with its colour tinted
 * by that of the cell.
 */
#include "engine/graphics/HexMapRenderer.h"

#include <utility>

#include "engine/graphics/Colors.h"
#include "engine/scene/HexMap.h"
#include "engine/scene/SceneObject.h"

namespace hexward {

void HexMapRenderer::Load(const Fields& fields) {
    PaintedDrawable::Load(fields);
    map = Object().Get<HexMap>();
}

void HexMapRenderer::Draw(DrawList& list) const {
    const Tile* tile = nullptr;
    Sprite sprite;
    Paint paint = GetPaint();
    for (const auto& [cell, painted] : map->PaintedCells()) {
        // Loads only when the tile differs from the previous cell's: tiles A, A, B, A cost three
        // loads.
        if (std::exchange(tile, painted.tile.get()) != painted.tile.get()) sprite = Sprite::Load(tile->path);
        paint.color = Tinted(color, painted.color);
        DrawCentred(list, sprite, paint, HexMap::CellToWorld(cell));
    }
}

}  // namespace hexward
