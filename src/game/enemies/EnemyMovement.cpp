/*
 * Keeps the latest cost maps with a grid for each, and moves every walking enemy towards its
 * waypoint. When a path has ended, the next waypoint comes from the map of the enemy's own end
 * portal. Waypoints are compared exactly, which relies on StepTowards landing right on its target.
 */
#include "game/enemies/EnemyMovement.h"

#include "engine/core/Random.h"
#include "engine/ecs/World.h"
#include "engine/scene/HexMap.h"
#include "game/board/PathModes.h"
#include "game/board/Utils.h"
#include "game/model/GameEvents.h"
#include "game/model/Tags.h"

#include <limits>

namespace hexward {
namespace {

Node AnyOf(const NodeList& nodes) {
    return Random::Get().Pick(nodes);
}

// Not walkable when there is nowhere to step to.
Node NextNode(FindPath mode, const Node& node, const Grid& grid) {
    const NextSteps steps = GetNextSteps(mode, node, grid);
    return steps.isDrawn ? AnyOf(steps.nodes) : steps.nodes.front();
}

// The nearest cell from which the map's portal can be reached, or `position` itself when there is none.
Vec3 NearestWayOut(Vec3 position, const CostMap& map) {
    Vec3 nearest = position;
    float least = std::numeric_limits<float>::max();
    for (const TileBasePosition& cell : map) {
        const float distance = PlanarDistanceSquared(position, cell.WordPosition);
        // A negative cost marks a cell without a way to the portal. Of two equally near cells the
        // earlier one stays.
        if (cell.endCost < 0 || distance >= least) continue;
        nearest = cell.WordPosition;
        least = distance;
    }
    return nearest;
}

}  // namespace

EnemyMovement::EnemyMovement() {
    GameEvents::tileMap.Subscribe(*this, [this](const CostMaps& published) { OnChangeTileMap(published); });
}

void EnemyMovement::Update(World& world, float dt) {
    for (auto [enemy, info, transform, path] :
         world.Query<EnemyInfo, LocalTransform, PathFollow>().With<EnemyComponent>()) {
        if (path.end) path.point = NextWaypoint(info, transform.position);
        // Tested before the step, so an arrival is noticed one frame later and the enemy walks on
        // in the frame after that. A waypoint equal to the position leaves the flag set, and the
        // enemy asks again next frame.
        path.end = Vec2{transform.position} == Vec2{path.point};
        if (path.end || world.Has<TagEnemyStopWalk>(enemy)) continue;
        transform.position = StepTowards(transform.position, path.point, info.speed * dt);
    }
}

Point EnemyMovement::FindPoint(Cell cell, const CostMap& map) {
    return Utils::FindPoint(Vec3{cell, 0}, map);
}

Node EnemyMovement::GetRandomPath(const Node& node, const Grid& grid) {
    return NextNode(FindPath::RANDOM, node, grid);
}

Node EnemyMovement::GetRoundedPath(const Node& node, const Grid& grid) {
    return NextNode(FindPath::ROUNDED, node, grid);
}

void EnemyMovement::OnChangeTileMap(const CostMaps& published) {
    maps = published;
    // Maps and grids must keep the same length and order, since NextWaypoint checks its index
    // against the maps alone.
    grids.clear();
    for (const CostMap& map : maps) grids.emplace_back(map);
}

Vec3 EnemyMovement::NextWaypoint(const EnemyInfo& info, Vec3 position) const {
    // A negative index turns into a huge one here, so the one comparison below rejects both ends,
    // and also every index before the first maps arrive.
    const auto portal = static_cast<std::size_t>(info.endPortalIndex);
    if (portal >= maps.size()) return position;
    const CostMap& map = maps[portal];
    const Grid& grid = grids[portal];

    const Node& node = grid.GetNode(FindPoint(HexMap::WorldToCell(position), map));
    if (node == Node::kNull) return NearestWayOut(position, map);
    const Node next = NextNode(info.findPath, node, grid);
    return next.isWalkable ? map.At(next.pos.x, next.pos.y).WordPosition : NearestWayOut(position, map);
}

}  // namespace hexward
