#include "game/hud/BoardBounds.h"

#include "engine/scene/HexMap.h"

#include <glm/common.hpp>

#include <limits>

namespace hexward {

std::optional<BoardBounds> BoardBounds::Of(const HexMap& map) {
    if (map.PaintedCells().empty()) return std::nullopt;

    constexpr float kFar = std::numeric_limits<float>::max();
    BoardBounds bounds{.min = Vec2{kFar}, .max = Vec2{-kFar}};
    for (const auto& [cell, painted] : map.PaintedCells()) {
        const Vec2 centre{HexMap::CellToWorld(cell)};
        bounds.min = glm::min(bounds.min, centre - HALF_HEXAGON_WIDTH);
        bounds.max = glm::max(bounds.max, centre + HALF_HEXAGON_WIDTH);
    }
    return bounds;
}

}  // namespace hexward
