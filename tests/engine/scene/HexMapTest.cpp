/*
 * Checks the conversion from points to hexagonal cells against a search through the cells around
 * the origin.
 */
#include "engine/core/Random.h"
#include "engine/scene/HexMap.h"

#include <gtest/gtest.h>

namespace hexward {
namespace {

TEST(HexMap, APointBelongsToTheCellWithTheNearestCentre) {
    EXPECT_EQ(HexMap::CellToWorld({0, -1}), Vec3(0.225f, -0.3897f, 0));
    RandomStream random(1);
    for (int i = 0; i < 500; ++i) {
        const Vec3 point{random.Range(-2, 2), random.Range(-2, 2), 0};
        // No cell of the 13 by 13 tried may have a nearer centre; a tie on a border is allowed.
        const float found = PlanarDistanceSquared(point, HexMap::CellToWorld(HexMap::WorldToCell(point)));
        for (int x = -6; x <= 6; ++x) {
            for (int y = -6; y <= 6; ++y) ASSERT_LE(found, PlanarDistanceSquared(point, HexMap::CellToWorld({x, y})));
        }
    }
}

}  // namespace
}  // namespace hexward
