// Finds the special tiles of a map.
#pragma once

#include "engine/scene/HexMap.h"

#include <vector>

namespace hexward::TileUtilities {

// The centres of the cells whose tile has that name, ordered by cell x and then y.
inline std::vector<Vec3> FindTitles(std::string_view name, const HexMap& tileMap) {
    std::vector<Vec3> positions;
    for (const auto& [cell, tile] : tileMap.PaintedCells()) {
        if (tile->name == name) positions.push_back(HexMap::CellToWorld(cell));
    }
    return positions;
}

}  // namespace hexward::TileUtilities
