/*
 * Checks slow-downs and health bars on enemies in a one-row board. Each test loads the board and
 * spawns its enemies, then changes them through EnemyService or Hurt and reads their components
 * back. Catalogue speeds are 1, so a slow-down's factor reads directly as the resulting speed.
 */
#include "EnemyTest.h"
#include "engine/ecs/CommandBuffer.h"
#include "game/enemies/EnemySlowDown.h"
#include "game/services/EnemyService.h"

namespace hexward {
namespace {

using enum EnemyType;

using EnemyStatusTest = EnemyTest;

TEST_F(EnemyStatusTest, ASlowDownLastsFromItsLastRenewal) {
    LoadBoard(kLane);
    const Entity enemy = Spawn(HEXAGON);
    EnemyService::SetSlowDown(1, 0.5f, enemy);
    Run("wait 0.8");
    EnemyService::SetSlowDown(1, 0.25f, enemy);
    Run("wait 0.9");
    // At 1.7 s the first slow-down would be over since 1.0, while the renewed one runs until 1.8.
    // Its factor applies to the base speed of 1; applied on top of 0.5 it would give 0.125.
    EXPECT_EQ(Of<EnemyInfo>(enemy).speed, 0.25f);
    Run("wait 0.2");
    EXPECT_EQ(Of<EnemyInfo>(enemy).speed, 1);
    EXPECT_FALSE(World::Get().Has<EnemySlowDownComponent>(enemy));
}

TEST_F(EnemyStatusTest, TheEndOfASlowDownErasesNothingElseOfThatFrame) {
    LoadBoard(kLane);
    const Entity hit = Spawn(HEXAGON);
    const Entity slowedAgain = Spawn(HEXAGON);
    for (const Entity enemy : {hit, slowedAgain}) EnemyService::SetSlowDown(0, 0.5f, enemy);

    // A duration of 0 runs out in this update. The hit and the new slow-down fall between update
    // and playback, so a playback that wrote back a whole earlier EnemyInfo would return the
    // health from 6 to 10.
    EnemySlowDown().Update(World::Get(), 0.01f);
    Hurt(hit, 4);
    EnemyService::SetSlowDown(1, 0.25f, slowedAgain);
    EndSimulationCommandBuffer::Get().Playback(World::Get());

    EXPECT_EQ(Of<EnemyInfo>(hit).speed, 1);
    EXPECT_EQ(Of<EnemyInfo>(hit).health, 6);
    EXPECT_EQ(Of<EnemyInfo>(slowedAgain).speed, 0.25f);
}

TEST_F(EnemyStatusTest, AHealthBarFollowsItsEnemyFromItsFirstFrameToItsLast) {
    LoadBoard(kLane);
    const auto bars = [] { return World::Get().Query<EnemyHealthBarComponent>().Entities(); };
    const auto expectBar = [&](std::size_t which, Entity enemy, Vec3 offset, float length) {
        const glm::mat4 matrix = World::Get().Get<WorldMatrix>(bars().at(which)).value;
        EXPECT_EQ(Vec3{matrix[3]}, PositionOf(enemy) + offset);
        EXPECT_FLOAT_EQ(matrix[0].x, length);
        EXPECT_FLOAT_EQ(matrix[1].y, 0.025f);
    };
    Spawn(TRIANGLE);
    const Entity hexagon = Spawn(HEXAGON, {1, 0});
    const Entity pentagon = Spawn(PENTAGON, {2, 0}, 6);
    Play().RunUntil([&] { return !bars().empty(); }, 1);
    ASSERT_EQ(bars().size(), 2u) << "an enemy of one health has none";
    // A bar is 0.25 long at full health and shrinks with the share left: the pentagon has 4 of 10,
    // hence 0.1. Its offset comes from the catalogue.
    expectBar(0, hexagon, {0, 0.2f, 0}, 0.25f);
    expectBar(1, pentagon, {0.1f, -0.3f, 0}, 0.1f);

    Hurt(hexagon, 5);
    Hurt(pentagon, 100);
    Run("wait 0.1");
    EXPECT_EQ(bars().size(), 1u);
    expectBar(0, hexagon, {0, 0.2f, 0}, 0.125f);
}

}  // namespace
}  // namespace hexward
