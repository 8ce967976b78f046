// A layer of named tiles on the hexagonal grid. Hexagons point up, and odd rows sit half a cell to the right.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace hexward {

class Data;

// A tile is a picture, and goes by the name of its file.
struct Tile {
    std::string name;
    std::string path;

    // Null when there is no such resource.
    static std::shared_ptr<const Tile> Load(std::string_view path);
};

using TilePtr = std::shared_ptr<const Tile>;

void Parse(const Data& data, TilePtr& tile);

struct CellBounds {
    Cell origin{0};
    Cell size{0};
};

// The grid lies at the world's origin, wherever the map's object stands.
class HexMap : public Behaviour {
public:
    static constexpr float kCellSpacing = 0.45f;
    static constexpr float kRowSpacing = 0.3897f;

    struct ColumnsFirst {
        bool operator()(Cell a, Cell b) const { return a.x != b.x ? a.x < b.x : a.y < b.y; }
    };
    using Cells = std::map<Cell, TilePtr, ColumnsFirst>;

    // The cell's centre.
    static Vec3 CellToWorld(Cell cell);
    // The cell whose hexagon holds the point.
    static Cell WorldToCell(Vec3 point);

    // A null tile empties the cell.
    void SetTile(Cell cell, TilePtr tile);
    const Tile* GetTile(Cell cell) const;
    void Clear() { cells.clear(); }

    // The cells that hold a tile, ordered by x and then by y.
    const Cells& PaintedCells() const { return cells; }
    // The smallest box around them.
    CellBounds Bounds() const;

private:
    Cells cells;
};

}  // namespace hexward
