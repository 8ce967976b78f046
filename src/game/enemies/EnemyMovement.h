// Walks the enemies from hexagon centre to hexagon centre, each by its path mode, towards their end portals.
#pragma once

#include "engine/ecs/System.h"
#include "game/board/Grid.h"

namespace hexward {

class EnemyMovement : public System {
public:
    EnemyMovement();

    void Update(World& world, float dt) override;

    // Where a hexagon of the board lies in a cost map, or Point::kNull.
    static Point FindPoint(Cell cell, const CostMap& map);
    // The next hexagon of the two path modes that choose at random.
    static Node GetRoundedPath(const Node& node, const Grid& grid);
    static Node GetRandomPath(const Node& node, const Grid& grid);

private:
    // An enemy under way keeps its waypoint, and takes the next from the new maps.
    void OnChangeTileMap(const CostMaps& published);
    Vec3 NextWaypoint(const EnemyInfo& info, Vec3 position) const;

    // Both go by end portal.
    CostMaps maps;
    std::vector<Grid> grids;
};

}  // namespace hexward
