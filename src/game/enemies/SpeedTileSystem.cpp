/*
 * Gives an enemy on a speed tile an extra step towards its waypoint. To find the tile quickly, the
 * map's area is divided into small squares, each listing the tiles whose reach may touch it. The
 * table is built when the game has loaded, and with no speed tiles the update ends at once.
 */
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
static_assert(kReach < HexMap::kCellSpacing / 2, "no point is within reach of two tiles");
constexpr float kSquaresPerUnit = 5;
// Covers the rounding in the choice of a square.
constexpr float kMargin = 0.01f;
// Lower than every tile index, so a position on no tile ends the loop in Update.
constexpr int kNoTile = -1;

}  // namespace

SpeedTileSystem::SpeedTileSystem() {
    GameEvents::isGameLoaded.WhereEquals(true).Subscribe(*this, [this](bool) { CollectTiles(*Game::tileMap.speeds); });
}

void SpeedTileSystem::Update(World& world, float dt) {
    if (SpeedTiles.empty()) return;
    for (auto [entity, path, info, transform] :
         world.Query<PathFollow, EnemyInfo, LocalTransform>().Without<TagEnemyStopWalk>()) {
        // The tiles act in their order, so a long step onto a later one earns another.
        for (int last = kNoTile, tile = 0; (tile = TileAt(transform.position)) > last; last = tile) {
            // The index must rise for another turn, which bounds the loop: from tile 2, a step
            // onto tile 5 earns one more, while staying on 2 ends it.
            transform.position = StepTowards(transform.position, path.point, info.speed * dt);
        }
    }
}

void SpeedTileSystem::CollectTiles(const HexMap& map) {
    SpeedTiles = TileUtilities::FindTitles(TileName::kSpeed, map);
    const CellBounds bounds = map.Bounds();
    corner = HexMap::CellToWorld(bounds.origin - 2);
    const Cell size{(Vec2{HexMap::CellToWorld(bounds.origin + bounds.size + 1)} - corner) * kSquaresPerUnit};
    // One is added because the conversion drops the fraction: a width of 12.6 squares needs 13.
    squares = {size.x + 1, size.y + 1};
    for (int tile = 0; tile < std::ssize(SpeedTiles); ++tile) {
        // The tile is listed in every square that the box around its reach touches, so TileAt has
        // to look in just one.
        const Cell low = SquareOf(Vec2{SpeedTiles[tile]} - (kReach + kMargin));
        const Cell high = SquareOf(Vec2{SpeedTiles[tile]} + (kReach + kMargin));
        for (int x = low.x; x <= high.x; ++x) {
            for (int y = low.y; y <= high.y; ++y) squares.At(x, y).push_back(tile);
        }
    }
}

// The outermost squares stand for all that lies beyond them. Written so that not a number falls to 0.
inline Cell SpeedTileSystem::SquareOf(Vec2 point) const {
    const auto within = [](float value, int count) {
        // Limited before the cast, because converting a float that an int can't hold is undefined.
        return static_cast<int>(std::min(std::max(0.0f, value), static_cast<float>(count - 1)));
    };
    const Vec2 place = (point - corner) * kSquaresPerUnit;
    return {within(place.x, squares.SizeX()), within(place.y, squares.SizeY())};
}

inline int SpeedTileSystem::TileAt(Vec3 position) const {
    const Cell square = SquareOf(position);
    for (const int tile : squares.At(square.x, square.y)) {
        // The square only narrows the choice and the distance decides. No point is within reach of
        // two tiles, so the first match is the only one.
        if (PlanarDistanceSquared(position, SpeedTiles[tile]) < kReach * kReach) return tile;
    }
    return kNoTile;
}

}  // namespace hexward
