// Paints tiles, and works out the cost maps that enemies walk by.
#pragma once

#include "game/board/Node.h"
#include "game/model/Records.h"
#include "game/model/ScriptableMap.h"

#include <vector>

namespace hexward {

class HexMap;

class Utils {
public:
    // A name without a picture leaves the cell empty.
    static void CreateTitle(HexMap& tileMap, const TileMap& tile);
    static void ClearTileMap(HexMap& tileMap);

    // One map for each end portal, of the board as it is now.
    static CostMaps MapCalculateCost();
    // The same over the cells of a map from `GetMap`, which may have been changed.
    static CostMaps MapCalculateCost(const CostMap& cells);
    // The board's cells, with no cost yet. It begins on an even row, so that a row's index is odd when the row is: an
    // odd lowest row is left out.
    static CostMap GetMap();
    // Also closes the other end portals, so that nobody bound for this one walks over them.
    static void CalculateCostToEndHex(CostMap& map, int endIndex);
    static void CalculateCostToStartHex(CostMap& map);
    // The map as it would be with a wall at `wall`: its costs are worked out again from its own portals.
    static CostMap WithWall(const CostMap& map, Point wall);
    // Throws a DataError that names the level's file and field when these maps leave some start portal with no way to
    // some end portal, or let an enemy of some path mode walk round for ever: either way the level could never end.
    static void CheckPortalsConnect(const CostMaps& maps);
    // Whether every start portal has a way to the map's end portal, and no enemy can walk round for ever on it.
    static bool LetsEveryEnemyArrive(const CostMap& map);

    // Where a cell stands in the map, or Point::kNull. It takes constant time.
    static Point FindPoint(Vec3 cellPosition, const CostMap& map);
    static Point FindPoint(Point cell, const CostMap& map) { return FindPoint(Vec3{cell.x, cell.y, 0}, map); }
    static std::vector<Point> FindPoints(const std::vector<TileBasePosition>& tiles, const CostMap& map);
};

}  // namespace hexward
