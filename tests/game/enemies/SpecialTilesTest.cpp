/*
 * Tests the tiles that heal or hurry an enemy. Boards are drawn as text, with + for a health tile
 * and > for a speed tile, and most checks let enemies walk across or beside them in a running
 * game. The last test instead calls SpeedTileSystem once and compares it with a plain search over
 * the tiles.
 */
#include "EnemyTest.h"
#include "engine/core/Random.h"
#include "game/enemies/SpeedTileSystem.h"
#include "game/enemies/TileUtilities.h"
#include "game/model/Game.h"
#include "game/services/LoadPrefabSystem.h"

namespace hexward {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using enum EnemyType;

using SpecialTilesTest = EnemyTest;

TEST_F(SpecialTilesTest, AHealthTileHealsAWoundedEnemyOncePerEntry) {
    for (const int fps : {20, 60, 144}) {
        SCOPED_TRACE(fps);
        // Each frame rate gets a game of its own, so the last one is ended before the option
        // changes.
        Quit();
        options.fps = fps;
        LoadBoard({"S++...E"});
        const auto& effects = Listen(GameEffectsEvents::FXEffect);
        const Entity wounded = Spawn(HEXAGON, {0, 0}, 5);
        const Entity whole = Spawn(HEXAGON);
        // Killed on a tile: it stays until the end of the frame, and a heal must not bring it back.
        const Entity dead = Spawn(HEXAGON, {1, 0}, 10);
        Run("wait 2");

        EXPECT_FALSE(World::Get().Exists(dead));
        // Two tiles give 1 health each, 5 to 7, and take the same off the damage received, 5 to 3.
        // An enemy stands on a tile for many frames, so a heal per frame would give more, and
        // differently at each rate.
        EXPECT_EQ(Of<EnemyInfo>(wounded).health, 7);
        EXPECT_EQ(Of<EnemyInfo>(wounded).damageReceived, 3);
        EXPECT_EQ(Of<EnemyInfo>(whole).health, 10);
        const auto healAt = [](Cell cell) {
            return FieldsAre(EffectType::HEALTH_ENEMY_TITLE_HEALTH, HexMap::CellToWorld(cell), testing::_);
        };
        // Exactly two effects means that neither the unhurt enemy nor the dead one set any off.
        EXPECT_THAT(effects, ElementsAre(healAt({1, 0}), healAt({2, 0})));
    }
}

TEST_F(SpecialTilesTest, NoEnemyIsHealedByATileThatItOnlyWalksPast) {
    LoadBoard({"++++", "S..E", "++++"});
    const auto& effects = Listen(GameEffectsEvents::FXEffect);
    // Each template has a collider of its own.
    for (const EnemyType type : kEnumValues<EnemyType>) {
        const Entity enemy = World::Get().Instantiate(LoadPrefabSystem::GetPrefab(type));
        // One health of nine leaves room for a heal, so a touch of a neighbouring tile would show
        // up as an effect.
        World::Get().Add(enemy, EnemyInfo{.maxHealth = 9, .health = 1, .speed = 1});
        World::Get().Add(enemy, PathFollow{.end = true});
        PositionOf(enemy) = Game::startTiles[0].WordPosition;
    }
    Run("wait 3");
    // An empty board proves that the whole walk took place; without it, the missing effects could
    // come from enemies that never moved.
    EXPECT_THAT(Enemies(), IsEmpty());
    EXPECT_THAT(effects, IsEmpty());
}

TEST_F(SpecialTilesTest, ASpeedTileIsCrossedAtDoublePace) {
    const auto framesOn = [&](const Rows& board) {
        LoadBoard(board);
        Of<EnemyInfo>(Spawn(TRIANGLE)).speed = 0.1f;
        int frames = 0;
        // The limit ends the loop if an enemy never arrives.
        for (; !Enemies().empty() && frames < 5000; ++frames) Play().Step();
        return frames;
    };
    const int hurried = framesOn({"S>E"});
    // The tile is 0.4 across, which takes 240 frames without it.
    EXPECT_NEAR(framesOn({"S.E"}) - hurried, 120, 3);
}

TEST_F(SpecialTilesTest, LookingUpTheSpeedTileGivesTheSameAsTryingThemAll) {
    LoadBoard({">>.>E", ".>>>.", "S>.>>"});
    const std::vector<Vec3> tiles = TileUtilities::FindTitles("speed_walk", *Game::tileMap.speeds);
    ASSERT_EQ(tiles.size(), 9u);
    constexpr float kFrame = 0.1f;

    RandomStream random(7);
    // The range reaches beyond the board, so some enemies are near no tile at all.
    const auto anywhere = [&] { return Vec3{random.Range(-0.5f, 2.5f), random.Range(-0.5f, 1.3f), 0}; };
    std::vector<std::pair<Entity, Vec3>> expected;
    for (int i = 0; i < 2000; ++i) {
        const Entity enemy = Spawn(TRIANGLE);
        const Vec3 waypoint = World::Get().Get<PathFollow>(enemy).point = anywhere();
        const float speed = Of<EnemyInfo>(enemy).speed = random.Range(0, 4);
        Vec3 position = PositionOf(enemy) = anywhere();
        for (const Vec3 tile : tiles) {
            // The position moves on within the loop, so a step of up to 0.4 can bring the enemy
            // within reach of a later tile and earn it another step. The result therefore depends
            // on the order of the tiles.
            if (glm::distance(position, tile) < 0.2f) position = StepTowards(position, waypoint, speed * kFrame);
        }
        expected.emplace_back(enemy, position);
    }
    // Called directly so that no other system moves the enemies. The comparison below is exact, so
    // the system must take the same steps in the same order.
    SpeedTileSystem().Update(World::Get(), kFrame);
    for (const auto& [enemy, position] : expected) ASSERT_EQ(PositionOf(enemy), position);
}

}  // namespace
}  // namespace hexward
