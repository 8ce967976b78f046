/*
 * Keeps a sparse map from cell to tile and converts between cells and world points. Both
 * conversions share the row shift and the two spacings, so a cell's centre always leads back to
 * nearby cells of the same grid. An empty cell has no entry, which lookups and bounds rely on.
 */
#include "engine/scene/HexMap.h"

#include "engine/core/Numbers.h"
#include "engine/data/Resources.h"

#include <glm/common.hpp>

#include <algorithm>

namespace hexward {
namespace {

// Far beyond any board, and small enough that a cell's neighbours cannot overflow.
constexpr int kFarthestCell = 1 << 24;

float RowShift(int row) {
    return row & 1 ? 0.5f : 0;
}

// Truncation goes toward zero, so a negative fraction is stepped down: -1.2 becomes -1 and then
// -2. NaN fails the comparison too and takes the clamped branch, which keeps it out of the plain
// cast.
inline int Floor(float value) {
    if (!(std::abs(value) < kFarthestCell)) [[unlikely]] {
        return std::clamp(TruncateToInt(value), -kFarthestCell, kFarthestCell);
    }
    const int whole = static_cast<int>(value);
    return whole - (value < static_cast<float>(whole));
}

Cell NearestInRow(Vec3 point, int row) {
    return {Floor(point.x / HexMap::kCellSpacing - RowShift(row) + 0.5f), row};
}

}  // namespace

TilePtr Tile::Load(std::string_view path) {
    Resources& resources = Resources::Get();
    return resources.Cached<Tile>(path, [&]() -> TilePtr {
        if (!resources.Locate(path, ".svg")) return nullptr;
        return std::make_shared<Tile>(Tile{std::string(path.substr(path.rfind('/') + 1)), std::string(path)});
    });
}

void Parse(const Data& data, TilePtr& tile) {
    tile = Tile::Load(ResourcePathOf(data, ".svg"));
}

// Negative odd rows are shifted too, since the lowest bit of -1 is set.
Vec3 HexMap::CellToWorld(Cell cell) {
    const Vec2 place{cell};
    return {(place.x + RowShift(cell.y)) * kCellSpacing, place.y * kRowSpacing, 0};
}

// A hexagon is the set of points nearest to its centre, and that centre is in the row below or the row above.
Cell HexMap::WorldToCell(Vec3 point) {
    // For the point (0, 0.3), y gives row 0. Its centre is 0.09 away squared, but that of cell (0,
    // 1) only about 0.059, so the upper cell wins. A tie goes to the lower row.
    const int row = Floor(point.y / kRowSpacing);
    const Cell below = NearestInRow(point, row);
    const Cell above = NearestInRow(point, row + 1);
    const auto distance = [point](Cell cell) { return PlanarDistanceSquared(point, CellToWorld(cell)); };
    return distance(below) <= distance(above) ? below : above;
}

void HexMap::SetTile(Cell cell, TilePtr tile) {
    if (tile) {
        cells[cell] = std::move(tile);
    } else {
        cells.erase(cell);
    }
}

const Tile* HexMap::GetTile(Cell cell) const {
    const auto found = cells.find(cell);
    return found == cells.end() ? nullptr : found->second.get();
}

CellBounds HexMap::Bounds() const {
    if (cells.empty()) return {};
    Cell low{kMaxInt}, high{kMinInt};
    for (const auto& [cell, tile] : cells) {
        low = glm::min(low, cell);
        high = glm::max(high, cell);
    }
    // Both corners are included, so columns 2 to 5 give a width of 4.
    return {low, high - low + 1};
}

}  // namespace hexward
