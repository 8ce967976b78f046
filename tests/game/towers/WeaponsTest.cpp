/*
 * Measures what the towers do to enemies: damage per second, slowing, pull, reach, and the damage
 * credited to them in the statistics. Most tests build towers on a fresh board, put enemies at
 * chosen distances, let the game run and compare the health lost. The last one interrupts towers
 * in the middle of their action and checks that neither bullets nor halted enemies are left
 * behind.
 */
#include "TowerTest.h"
#include "engine/graphics/EntityGraphics.h"
#include "engine/physics/Bodies.h"
#include "game/services/EnemyService.h"
#include "game/services/TowerService.h"

namespace hexward {
namespace {

using enum TowerType;

// Two tests derive a tower's cell, and one of them its level too, from its index in this list, so
// a new order moves the towers.
constexpr TowerType kAllTypes[] = {GUN,         CANNON, LASER,  DOUBLE_LASER, SNIPER,     FLAME,
                                   MACHINE_GUN, FREEZE, ENERGY, GRAVITIES,    IMPULSE_GUN};

using WeaponsTest = TowerTest;

TEST_F(WeaponsTest, EachTypeAtEachLevelDealsItsDamageAtItsRate) {
    struct Case {
        TowerType type;
        // Against one enemy that stands in front of the tower.
        std::array<double, 3> perSecond;
    };
    // Mostly damage divided by the interval in seconds. A gun at level 2 has 2 * 2 / 1.0 = 4 per
    // second, so over 24 seconds the enemy should lose 96.
    const Case cases[] = {
        {GUN, {1 / 1.5, 2 * 2 / 1.0, 3 * 3 / 0.5}},
        {CANNON, {(5 + 5) / 1.0, (10 + 15) / 0.8, (15 + 25) / 0.6}},
        {LASER, {4 / 0.4 * 2 / 3, 8 / 0.3 * 4 / 4.75, 16 / 0.2 * 8 / 8.5}},
        {DOUBLE_LASER, {10 / 0.02, 20 / 0.01, 40 / 0.005}},
        {SNIPER, {10 / 2.0, 20 / 1.0, 40 / 0.5}},
        {FLAME, {15 / 0.25, 35 / 0.2, 50 / 0.1}},
        {MACHINE_GUN, {1 / 0.5, 3 / 0.25, 5 / 0.1}},
        {FREEZE, {0, 0, 0}},
        {ENERGY, {10 / 1.0, 20 / 0.7, 40 / 0.5}},
        {GRAVITIES, {1 / 8.0, 1 / 7.0, 1 / 6.0}},
        {IMPULSE_GUN, {5 / 2.0, 10 / 1.0, 20 / 0.5}},
    };
    // Every interval is rounded up to whole frames, so they are made short.
    options.fps = 900;
    // At 900 frames a second, the shortest interval, 0.005 s, is 4.5 frames and becomes 5. That
    // costs the double laser 10% of its rate, which the margin of 12% below still admits.
    constexpr double kSeconds = 24;
    for (const Case& test : cases) {
        LoadBoard();
        const Entity tower = Build(test.type);
        for (int level = 1; level <= 3; ++level) {
            SCOPED_TRACE(testing::Message() << NameOf(test.type) << " at level " << level);
            if (level > 1) StartUpgrade(tower);
            // Also called at level 1, where no upgrade was started.
            FinishUpgrade(tower);
            EXPECT_EQ(Of<EntitySprite>(tower).sprite.Path(),
                      "Sprites/" + std::string(NameOf(test.type)) + "_" + std::to_string(level));

            // Created after the upgrade, so its loss of health belongs to this level alone.
            const Entity enemy = Dummy({0, 0.5f});
            Play().Wait(kSeconds);
            const double expected = test.perSecond[level - 1] * kSeconds;
            // The 0.9 matters for slow weapons: the wormhole tower at level 1 should take 3, where
            // 12% would be only 0.36.
            EXPECT_NEAR(HealthLost(enemy), expected, std::max(expected * 0.12, 0.9));
            World::Get().Destroy(enemy);
        }
    }
}

TEST_F(WeaponsTest, FrostSlowsAndAWormholeReachesFurtherWithEachLevel) {
    const float slowedTo[] = {0.5f, 0.25f, 0.2f};
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        LoadBoard();
        Build(FREEZE, level);
        const Entity slowed = Dummy({0, 0.5f});
        Play().Wait(0.2);
        EXPECT_FLOAT_EQ(Of<EnemyInfo>(slowed).speed,
                        EnemyService::GetEnemy(EnemyType::TRIANGLE).speed * slowedTo[level - 1]);

        LoadBoard();
        Build(GRAVITIES, level);
        // The reach grows by one unit with each level: at level 2 the enemy at x = 1.9 is pulled
        // and the one at 2.3 is not.
        const float reach = static_cast<float>(level);
        Dummy({0, 0.5f});
        const Entity caught = Dummy({reach - 0.1f, 0.4f}), free = Dummy({reach + 0.3f, 0.4f});
        Play().Wait(1.5);
        EXPECT_TRUE(World::Get().Has<WormHolePullComponent>(caught));
        EXPECT_FALSE(World::Get().Has<WormHolePullComponent>(free));
    }
}

// The catalogue must not promise a zone that the weapon cannot reach the edge of.
TEST_F(WeaponsTest, EveryTowerReachesTheEdgeOfItsZone) {
    for (const TowerType type : kAllTypes) {
        for (int level = 1; level <= 3; ++level) {
            LoadBoard();
            Build(type, level);
            // The direction has length 1 (0.36 + 0.64), so the enemy's centre stands exactly 0.1
            // outside the zone, and on neither axis.
            const Entity enemy = Dummy(Vec2{-0.6f, -0.8f} * (TowerService::GetTowerZone(type, level) + 0.1f));
            // Frost takes no health, so being slowed counts as a hit too.
            const auto isStruck = [&] {
                return HealthLost(enemy) > 0 || World::Get().Has<EnemySlowDownComponent>(enemy);
            };
            EXPECT_TRUE(Play().RunUntil(isStruck, 20)) << NameOf(type) << " at level " << level;
        }
    }
}

TEST_F(WeaponsTest, TheStatisticsAddUpToTheHealthLostAtAnyFrameRate) {
    for (const int fps : {20, 60, 144}) {
        SCOPED_TRACE(fps);
        // The game that runs at the old rate ends first; LoadBoard then begins one with the new
        // option.
        Quit();
        options.fps = fps;
        LoadBoard();
        // On both sides of the way, so that the beams cross, with the wormhole at the far end.
        std::vector<Entity> towers;
        for (const TowerType type : kAllTypes) {
            const int place = static_cast<int>(towers.size());
            // Even places go to row 4 and odd ones to row 6, two to a column, from column 2 on.
            // The wormhole has place 9: column 1 + 5 % 6 = 6, row 6, level 1. Place 10 wraps round
            // to column 1, so no two towers share a cell.
            towers.push_back(Build(type, 1 + place % 3, {1 + (place / 2 + 1) % 6, place % 2 == 0 ? 4 : 6}));
        }

        // They stop short of the end portal, which would take their wounds with them.
        std::vector<Entity> enemies;
        // Not a real condition: it returns false so that RunUntil goes on to its time limit,
        // calling this on the way. The list is captured by reference, so walkers added later are
        // halted too.
        const auto haltArrivals = [&] {
            for (const Entity enemy : enemies) {
                if (Of<LocalTransform>(enemy).position.x > 3) World::Get().Remove<PathFollow>(enemy);
            }
            return false;
        };
        for (int i = 0; i < 8; ++i) {
            enemies.push_back(Walker());
            Play().RunUntil(haltArrivals, 2);
        }
        // Without its collider a tower finds no new target. The time that follows lets the shots
        // already fired land, since a bullet still in flight would leave the sums unsettled.
        for (const Entity tower : towers) World::Get().Remove<Collider>(tower);
        Play().RunUntil(haltArrivals, 2);
        ASSERT_THAT(Bullets(), testing::IsEmpty());

        int credited = 0, lost = 0;
        for (const Entity enemy : enemies) lost += HealthLost(enemy);
        for (const TowerState& tower : State().towers) {
            // Frost must be credited with nothing and each other type with something; otherwise
            // equal sums could hide a weapon that was left out.
            EXPECT_EQ(tower.totalDamage > 0, tower.type != FREEZE) << NameOf(tower.type);
            credited += tower.totalDamage;
        }
        EXPECT_EQ(credited, lost);
    }
}

TEST_F(WeaponsTest, ATowerCanBeSoldOrTheLevelLeftAtAnyMomentOfItsAction) {
    for (const bool sell : {true, false}) {
        for (const double moment : {0.05, 0.2, 0.7, 1.2}) {
            LoadBoard();
            std::vector<Entity> towers, enemies;
            for (const TowerType type : kAllTypes) {
                const int place = static_cast<int>(towers.size());
                const Cell cell{place % 4 * 2 + 1, place / 4 * 2};
                towers.push_back(Build(type, 1, cell));
                // Dummy counts from the default building site, so the cell is converted to an
                // offset from there. Subtracting NearSite({0, -0.5}) puts the enemy 0.5 above its
                // own tower.
                enemies.push_back(Dummy(Vec2{HexMap::CellToWorld(cell) - NearSite({0, -0.5f})}));
            }
            Play().Wait(moment);
            // The next LoadBoard then leaves the level in mid-action; after the last moment, the
            // Exit button below does.
            if (!sell) continue;

            for (const Entity tower : towers) Sell(tower);
            Play().Wait(4);
            EXPECT_THAT(Bullets(), testing::IsEmpty());
            for (const Entity enemy : enemies) {
                // A tower that held or slowed an enemy must not leave it stuck once it is sold.
                EXPECT_FALSE(World::Get().Has<TagEnemyStopWalk>(enemy));
                EXPECT_GT(Of<EnemyInfo>(enemy).speed, 0);
            }
        }
    }
    Run("key escape\n tap Exit\n wait 3");
    EXPECT_EQ(State().scene, "Menu");
    EXPECT_EQ(State().entities, 0u);
}

}  // namespace
}  // namespace hexward
