#include "game/enemies/SpeedTileSystem.h"

#include "engine/ecs/World.h"
#include "game/enemies/TileUtilities.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "game/model/ScriptableMap.h"
#include "game/model/Tags.h"

namespace hexward {
namespace {

constexpr float kReach = Game::HALF_TILE_WIDTH;
static_assert(kReach < HexMap::kCellSpacing / 2, "a tile reaches no farther than its own hexagon");

}  // namespace

SpeedTileSystem::SpeedTileSystem() {
    GameEvents::isGameLoaded.WhereEquals(true).Subscribe(*this, [this](bool) { CollectTiles(*Game::tileMap.speeds); });
}

void SpeedTileSystem::Update(World& world, float dt) {
    if (SpeedTiles.empty()) return;
    for (auto [entity, path, info, transform] :
         world.Query<PathFollow, EnemyInfo, LocalTransform>().Without<TagEnemyStopWalk>()) {
        // The tiles act in their order, so a long step onto a later one earns another.
        for (int last = 0, tile = 0; (tile = TileNumberAt(transform.position)) > last; last = tile) {
            transform.position = MoveTowards(transform.position, path.point, info.speed * dt);
        }
    }
}

void SpeedTileSystem::CollectTiles(const HexMap& map) {
    SpeedTiles = TileUtilities::FindTitles(TileName::kSpeed, map);
    const CellBounds bounds = map.Bounds();
    origin = bounds.origin;
    tileNumbers = {bounds.size.x, bounds.size.y};
    const Vec3 corner = HexMap::CellToWorld(origin - 1);
    const Vec3 extent = HexMap::CellToWorld(origin + bounds.size) - corner;
    area = {corner.x, corner.y, extent.x, extent.y};
    int number = 0;
    for (const Vec3 tile : SpeedTiles) {
        const Cell place = HexMap::WorldToCell(tile) - origin;
        tileNumbers.At(place.x, place.y) = ++number;
    }
}

// The number of the tile within reach, or 0.
int SpeedTileSystem::TileNumberAt(Vec3 position) const {
    if (!area.Contains(position)) return 0;
    const Cell place = HexMap::WorldToCell(position) - origin;
    const int number = tileNumbers.Contains(place.x, place.y) ? tileNumbers.At(place.x, place.y) : 0;
    return number != 0 && PlanarDistanceSquared(position, SpeedTiles[number - 1]) < kReach * kReach ? number : 0;
}

}  // namespace hexward
