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
    int TileNumberAt(Vec3 position) const;

    std::vector<Vec3> SpeedTiles;
    // For each cell from `origin` on: its tile's place in `SpeedTiles`, counted from 1, or 0 for none.
    Array2D<int> tileNumbers;
    Cell origin{0};
    // Holds all the tiles. Most enemies are outside it, and need no look-up.
    Rect area;
};

}  // namespace hexward
