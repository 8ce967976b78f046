/*
 * Turns the painted board into maps of step counts, one map for each end portal, and judges
 * whether enemies can arrive by them. A snapshot of the cells is copied for each end portal, and
 * each copy is flooded ring by ring, first from its end portal and then from the start portals. A
 * wall can be tried on a finished map without touching the original. The portals, the board and
 * the level come from the shared state in Game, which must be filled beforehand.
 */
#include "game/board/Utils.h"

#include "engine/data/Data.h"
#include "engine/scene/HexMap.h"
#include "game/board/Grid.h"
#include "game/board/PathModes.h"
#include "game/model/Game.h"
#include "game/model/ScriptableLevel.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace hexward {
namespace {

// Below every real cost, the least of which is 0 at a source, so a test of the sign tells whether
// a cell was reached.
constexpr int kUnreached = -1;

// Which of a cell's two costs a flood counts.
using Cost = int TileBasePosition::*;

// The word may stand anywhere in the name, but in lower case: "sidewalk" counts and "Walk" does
// not. A cell without a tile cannot be walked.
bool IsWalkable(const Tile* tile) {
    return tile && tile->name.find("walk") != std::string::npos;
}

// Gives `steps` to the cells around `ring` that have no cost yet. They are the next ring.
std::vector<Node> NextRing(const std::vector<Node>& ring, const Grid& grid, int steps, Cost cost, CostMap& map) {
    std::vector<Node> next;
    for (const Node& node : ring) {
        grid.ForEachNeighbour(node, [&](const Node& neighbour) {
            TileBasePosition& cell = map.At(neighbour.pos.x, neighbour.pos.y);
            // The first cost is the shortest, since rings grow one step at a time. Setting it at
            // once also keeps a cell that touches two nodes of the ring from entering the next
            // ring twice.
            if (cell.*cost != kUnreached) return;
            cell.*cost = steps;
            next.push_back(neighbour);
        });
    }
    return next;
}

// A source outside the map floods nothing.
void Flood(CostMap& map, const std::vector<Point>& sources, Cost cost) {
    const Grid grid(map);
    std::vector<Node> ring;
    for (const Point source : sources) {
        if (source == Point::kNull) continue;
        map.At(source.x, source.y).*cost = 0;
        ring.push_back(grid.GetNode(source));
    }
    // Ends because a cell joins a later ring only once. The cells must come in as kUnreached: a
    // cost left from an earlier flood would stop this one there.
    for (int steps = 1; !ring.empty(); ++steps) ring = NextRing(ring, grid, steps, cost, map);
}

}  // namespace

void Utils::CreateTitle(HexMap& tileMap, const TileMap& tile) {
    tileMap.SetTile(tile.position, Tile::Load("TileMap/Tiles/" + tile.tileName));
}

void Utils::ClearTileMap(HexMap& tileMap) {
    tileMap.Clear();
}

CostMaps Utils::MapCalculateCost() {
    return MapCalculateCost(GetMap());
}

CostMaps Utils::MapCalculateCost(const CostMap& cells) {
    // Each map is a copy of its own, because the end flood closes the other end portals in it.
    // Without end portals the result is empty.
    CostMaps maps(Game::endTiles.size(), cells);
    for (int endIndex = 0; CostMap & map : maps) {
        // Goes first, so that the start flood also runs with the other end portals closed.
        CalculateCostToEndHex(map, endIndex++);
        CalculateCostToStartHex(map);
    }
    return maps;
}

CostMap Utils::GetMap() {
    const HexMap& board = *Game::tileMap.game;
    const auto [origin, size] = board.Bounds();
    // With a lowest row of -3 and 8 rows, this is 1: the map begins at row -2 and has 7 rows, and
    // index 1 is row -1, odd like it.
    const int droppedRows = origin.y & 1;
    const Cell corner = origin + Cell{0, droppedRows};
    CostMap map(size.x, size.y - droppedRows);
    for (int x = 0; x < map.SizeX(); ++x) {
        for (int y = 0; y < map.SizeY(); ++y) {
            const Cell cell = corner + Cell{x, y};
            map.At(x, y) = {
                .WordPosition = HexMap::CellToWorld(cell),
                .CellPosition = {cell, 0},
                .endCost = kUnreached,
                .startCost = kUnreached,
            };
        }
    }
    // One pass over the painted cells costs less than a lookup for each cell.
    for (const auto& [cell, tile] : board.PaintedCells()) {
        const Cell place = cell - corner;
        // A painted cell of the dropped row gets place.y = -1 and is passed over here. `empty`
        // holds whether the cell can be walked.
        if (map.Contains(place.x, place.y)) map.At(place.x, place.y).empty = IsWalkable(tile.get());
    }
    return map;
}

void Utils::CalculateCostToEndHex(CostMap& map, int endIndex) {
    const std::vector<Point> ends = FindPoints(Game::endTiles, map);
    // Throws when the index is out of range. When this portal is off the map, the goal is
    // Point::kNull: the other end portals are closed, and every endCost stays as it was.
    const Point goal = ends.at(endIndex);
    for (const Point end : ends) {
        // Opens the goal as well, whatever tile is painted there.
        if (end != Point::kNull) map.At(end.x, end.y).empty = end == goal;
    }
    Flood(map, {goal}, &TileBasePosition::endCost);
}

void Utils::CalculateCostToStartHex(CostMap& map) {
    // All start portals flood together, so a cell gets its distance from the nearest one.
    Flood(map, FindPoints(Game::startTiles, map), &TileBasePosition::startCost);
}

CostMap Utils::WithWall(const CostMap& map, Point wall) {
    CostMap walled = map;
    if (!walled.Contains(wall.x, wall.y)) return walled;
    walled.At(wall.x, wall.y).empty = false;
    const Grid grid(walled);
    // Every other cell keeps its cost when each cell one step beyond the wall has another neighbour as near as the
    // wall: no shortest way to that neighbour can pass the wall. This is what a wall in the open comes to, so the
    // floods are seldom needed.
    const auto lengthensSomeWay = [&](Cost cost) {
        const int wallCost = map.At(wall.x, wall.y).*cost;
        // A wall on a portal, at cost 0, calls for new floods. One on an unreached cell had no way
        // through it to lengthen.
        if (wallCost <= 0) return wallCost == 0;
        bool lengthens = false;
        grid.ForEachNeighbour(grid.GetNode(wall), [&](const Node& beyond) {
            // Only cells one step farther can depend on the wall. If it costs 4, a neighbour at 5
            // needs another neighbour at 4, while neighbours at 3 or 4 never came through it.
            if (map.At(beyond.pos.x, beyond.pos.y).*cost != SaturatingAdd(wallCost, 1)) return;
            bool hasOtherWay = false;
            grid.ForEachNeighbour(beyond, [&](const Node& before) {
                hasOtherWay |= map.At(before.pos.x, before.pos.y).*cost == wallCost;
            });
            lengthens |= !hasOtherWay;
        });
        return lengthens;
    };
    if (!lengthensSomeWay(&TileBasePosition::endCost) && !lengthensSomeWay(&TileBasePosition::startCost)) {
        // The copied costs still hold for the other cells; the wall's own must go, as nothing
        // reaches it now.
        walled.At(wall.x, wall.y).endCost = walled.At(wall.x, wall.y).startCost = kUnreached;
        return walled;
    }

    std::vector<Point> ends;
    std::vector<Point> starts;
    for (int x = 0; x < walled.SizeX(); ++x) {
        for (int y = 0; y < walled.SizeY(); ++y) {
            TileBasePosition& cell = walled.At(x, y);
            // Only the sources of a flood have cost 0, so the map itself tells its portals. They
            // must be noted before the costs are wiped.
            if (cell.endCost == 0) ends.push_back({x, y});
            if (cell.startCost == 0) starts.push_back({x, y});
            cell.endCost = cell.startCost = kUnreached;
        }
    }
    Flood(walled, ends, &TileBasePosition::endCost);
    Flood(walled, starts, &TileBasePosition::startCost);
    return walled;
}

void Utils::CheckPortalsConnect(const CostMaps& maps) {
    const ScriptableLevel& level = Game::CurrentLevel();
    // It throws, so the first trouble found is the one reported: for each map, a portal off the
    // map, then a start portal without a way, then an endless round.
    const auto refuse = [&level](std::string_view field, std::string_view portal, Vec3 cell, std::string_view why) {
        const std::string file = level.path + ".json";
        throw DataError(
            fmt::format("{}: map.{}: the {} portal at ({}, {}) {}", file, field, portal, cell.x, cell.y, why), {file});
    };
    for (const CostMap& map : maps) {
        for (const auto& [tiles, portal] : {std::pair{&Game::startTiles, "start"}, std::pair{&Game::endTiles, "end"}}) {
            for (const TileBasePosition& tile : *tiles) {
                if (FindPoint(tile.CellPosition, map) != Point::kNull) continue;
                // When that row is the bottom one of "rows", the origin is what makes it odd.
                const bool isBottomRow = std::ranges::none_of(
                    level.map.tiles, [&tile](const TileMap& other) { return other.position.y < tile.CellPosition.y; });
                refuse(isBottomRow ? "origin" : "rows", portal, tile.CellPosition,
                       "is on the lowest row that can be walked, which is odd, and the paths leave that row out");
            }
        }
        const Grid grid(map);
        for (const Node& start : grid.starts) {
            if (start.endCost < 0) {
                refuse("rows", "start", map.At(start.pos.x, start.pos.y).CellPosition, "cannot reach every end portal");
            }
        }
        if (const std::optional<Wandering> wandering = FindWandering(grid)) {
            const auto cellAt = [&map](Point point) { return map.At(point.x, point.y).CellPosition; };
            const Vec3 end = cellAt(grid.ends.at(0).pos);
            const Vec3 round = cellAt(wandering->round);
            refuse("rows", "start", cellAt(wandering->start),
                   fmt::format("lets {} enemies bound for the end portal at ({}, {}) walk round for ever by ({}, {}) "
                               "without reaching it",
                               NameOf(wandering->mode), end.x, end.y, round.x, round.y));
        }
    }
}

bool Utils::LetsEveryEnemyArrive(const CostMap& map) {
    const Grid grid(map);
    // The second test also turns down a map without start portals: the first holds for an empty
    // list, but the end portal's startCost is then still kUnreached.
    const bool connects = std::ranges::all_of(grid.starts, [](const Node& start) { return start.endCost >= 0; }) &&
                          std::ranges::all_of(grid.ends, [](const Node& end) { return end.startCost >= 0; });
    return connects && !FindWandering(grid);
}

Point Utils::FindPoint(Vec3 cellPosition, const CostMap& map) {
    // An empty map has no first cell to measure from.
    if (!map.Contains(0, 0)) return Point::kNull;
    // If the first cell is (-4, -2), the cell (-1, 3) stands at (3, 5).
    const Vec3 offset = cellPosition - map.At(0, 0).CellPosition;
    const Point point{TruncateToInt(offset.x), TruncateToInt(offset.y)};
    // Truncation would take an offset of 3.5 or -0.5 for a neighbouring index, so the cell found
    // there must match exactly. Only x and y are compared; z plays no part.
    const bool found =
        map.Contains(point.x, point.y) && Vec2{map.At(point.x, point.y).CellPosition} == Vec2{cellPosition};
    return found ? point : Point::kNull;
}

std::vector<Point> Utils::FindPoints(const std::vector<TileBasePosition>& tiles, const CostMap& map) {
    std::vector<Point> points;
    points.reserve(tiles.size());
    // A tile off the map still takes its place, as Point::kNull, so that an index into `tiles`
    // fits the result too. CalculateCostToEndHex relies on this.
    for (const TileBasePosition& tile : tiles) points.push_back(FindPoint(tile.CellPosition, map));
    return points;
}

}  // namespace hexward
