/*
 * Folds the world centres of a map's painted cells into one rectangle, padded by half a hexagon.
 */
#include "game/hud/BoardBounds.h"

#include "engine/scene/HexMap.h"

#include <limits>

namespace hexward {

std::optional<BoardBounds> BoardBounds::Of(const HexMap& map) {
    if (map.PaintedCells().empty()) return std::nullopt;

    constexpr float kFar = std::numeric_limits<float>::max();
    // Inside out at first, so the first centre sets every edge: a lone cell at x 1 gives 0.75 to
    // 1.25.
    BoardBounds bounds{.min = Vec2{kFar}, .max = Vec2{-kFar}};
    for (const auto& [cell, tile] : map.PaintedCells()) {
        const Vec2 centre{HexMap::CellToWorld(cell)};
        for (const int axis : {0, 1}) {
            if (centre[axis] < bounds.min[axis]) bounds.min[axis] = centre[axis] - HALF_HEXAGON_WIDTH;
            if (centre[axis] > bounds.max[axis]) bounds.max[axis] = centre[axis] + HALF_HEXAGON_WIDTH;
        }
    }
    return bounds;
}

}  // namespace hexward
