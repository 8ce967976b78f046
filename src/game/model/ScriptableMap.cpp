#include "game/model/ScriptableMap.h"

#include "engine/data/Bounded.h"

#include <algorithm>

namespace hexward {
namespace {

// Far more than a screen can show. With these two limits, the frame in which a tower is placed stays well under 50 ms
// (docs/performance.md).
constexpr std::size_t kMaxSide = 96;
// Each end has a cost map, and a tower that is carried or placed walks over every one of them.
constexpr std::ptrdiff_t kMaxPortals = 16;
// Farther out, a float can no longer tell an enemy's steps apart.
constexpr int kMaxOrigin = 1000;

struct Symbol {
    char character;
    TileType type;
    const char* tileName;
};

constexpr Symbol kLegend[] = {
    {'#', TileType::BACKGROUND, TileName::kWall},    {'.', TileType::WALK, TileName::kEmpty},
    {'S', TileType::PORTAL_START, TileName::kStart}, {'E', TileType::PORTAL_END, TileName::kEnd},
    {'>', TileType::SPEED, TileName::kSpeed},        {'+', TileType::HEALTH, TileName::kHealth},
};

Cell ReadOrigin(const Data& map) {
    const auto field = map.Find("origin");
    if (!field) return {0, 0};
    return Within<Cell>(*field, -kMaxOrigin, kMaxOrigin);
}

void ReadRow(const Data& row, Cell first, std::vector<TileMap>& tiles) {
    const auto text = row.As<std::string>();
    if (text.size() > kMaxSide) row.Fail(fmt::format("expected at most {} cells", kMaxSide));
    for (int column = 0; column < std::ssize(text); ++column) {
        if (text[column] == ' ') continue;
        const Symbol* symbol = std::ranges::find(kLegend, text[column], &Symbol::character);
        if (symbol == std::end(kLegend)) row.Fail(fmt::format("character {} is none of \"#.SE>+ \"", column + 1));
        tiles.push_back({first + Cell{column, 0}, symbol->tileName, symbol->type});
    }
}

}  // namespace

void Parse(const Data& data, ScriptableMap& map) {
    const Data field = data["rows"];
    const auto rows = field.Items();
    if (rows.size() > kMaxSide) field.Fail(fmt::format("expected at most {} rows", kMaxSide));

    Cell first = ReadOrigin(data) + Cell{0, std::ssize(rows) - 1};
    map.tiles.clear();
    for (const Data& row : rows) {
        ReadRow(row, first, map.tiles);
        --first.y;
    }

    const auto starts = std::ranges::count(map.tiles, TileType::PORTAL_START, &TileMap::type);
    const auto ends = std::ranges::count(map.tiles, TileType::PORTAL_END, &TileMap::type);
    if (starts == 0) field.Fail("there is no start portal \"S\"");
    if (ends == 0) field.Fail("there is no end portal \"E\"");
    if (std::max(starts, ends) > kMaxPortals) {
        field.Fail(fmt::format("expected at most {} portals of each kind", kMaxPortals));
    }
}

}  // namespace hexward
