// Gives an enemy on a speed tile a second step each frame, so that it crosses at double pace.
#pragma once

#include "engine/core/Array2D.h"
#include "engine/core/Math.h"
#include "engine/ecs/System.h"

namespace hexward {

class HexMap;

class SpeedTileSystem : public System {
public:
    SpeedTileSystem();

    void Update(World& world, float dt) override;

private:
    void CollectTiles(const HexMap& map);
    Cell SquareOf(Vec2 point) const;
    int TileAt(Vec3 position) const;

    std::vector<Vec3> SpeedTiles;
    // A mesh of squares over the tiles, from `corner` on. Each lists the tiles that reach into it, by their places in
    // `SpeedTiles`. Most enemies stand in an empty one.
    Array2D<std::vector<int>> squares;
    Vec2 corner{0};
};

}  // namespace hexward
