/*
 * Draws a sprite for each painted cell of the map, all in the drawable's own paint.
 */
#include "engine/graphics/HexMapView.h"

#include "engine/scene/HexMap.h"
#include "engine/scene/SceneObject.h"

#include <utility>

namespace hexward {

void HexMapView::Load(const Fields& fields) {
    PaintedDrawable::Load(fields);
    map = Object().Get<HexMap>();
}

void HexMapView::Draw(DrawList& list) const {
    const Tile* loaded = nullptr;
    Sprite sprite;
    for (const auto& [cell, tile] : map->PaintedCells()) {
        // Remembers just the last tile, so a run of equal tiles loads its sprite once.
        if (std::exchange(loaded, tile.get()) != tile.get()) sprite = Sprite::Load(tile->path);
        DrawCentred(list, sprite, GetPaint(), HexMap::CellToWorld(cell));
    }
}

}  // namespace hexward
