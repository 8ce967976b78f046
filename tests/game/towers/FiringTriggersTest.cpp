/*
 * Checks what sets off the towers that answer to more than a reload: aim and the end of a burst,
 * the size of a crowd, or the arrival of a first target. The tests count effect events over played
 * time.
 */
#include "TowerTest.h"

namespace hexward {
namespace {

using FiringTriggersTest = TowerTest;

TEST_F(FiringTriggersTest, FlameAndFrostWaitForTheirAimAndForTheLastBurstToEnd) {
    for (const TowerType type : {TowerType::FLAME, TowerType::FREEZE}) {
        SCOPED_TRACE(NameOf(type));
        LoadBoard();
        const Entity tower = Build(type);
        const auto& bursts = Listen(type == TowerType::FLAME ? GameEffectsEvents::flame : GameEffectsEvents::freeze);
        // Held like this, the tower cannot turn to the enemy, so a target in its zone is not
        // enough.
        World::Get().Add<TagStopRotation>(tower);
        Dummy({0.5f, 0});
        Play().Wait(0.5);
        EXPECT_EQ(bursts.size(), 0u);

        World::Get().Remove<TagStopRotation>(tower);
        Play().Wait(2);
        ASSERT_EQ(bursts.size(), 1u);
        EXPECT_EQ(bursts[0].tower, tower);
        EXPECT_EQ(bursts[0].towerPosition, NearSite({0, 0}));
    }
}

TEST_F(FiringTriggersTest, ABoltNeedsACrowdBeyondItsThresholdAndNeverCatchesUp) {
    LoadBoard();
    const Entity tower = Build(TowerType::ENERGY);
    const auto& bolts = Listen(GameEffectsEvents::bolt);
    // The count has to exceed this value: one enemy draws no bolt, two do.
    Of<BoltComponent>(tower).activeBolts = 1;
    Dummy({0.5f, 0});
    Play().Wait(5);
    EXPECT_EQ(bolts.size(), 0u);

    Dummy({-0.5f, 0});
    // The five seconds without a crowd leave no backlog: one bolt comes by 0.9 seconds and the
    // next by 1.1.
    Play().Wait(0.9);
    EXPECT_EQ(bolts.size(), 1u);
    Play().Wait(0.2);
    EXPECT_EQ(bolts.size(), 2u);
}

TEST_F(FiringTriggersTest, AnImpulseComesWithTheFirstTargetAndThenKeepsItsBeat) {
    LoadBoard();
    Build(TowerType::IMPULSE_GUN);
    const auto& blasts = Listen(GameEffectsEvents::impulse);
    Play().Wait(5);
    Dummy({0.5f, 0});
    Play().Step();
    EXPECT_EQ(blasts.size(), 1u);
    // The beat is about 2 seconds: nothing more by 1.9, a second blast by 2.1.
    Play().Wait(1.9);
    EXPECT_EQ(blasts.size(), 1u);
    Play().Wait(0.2);
    EXPECT_EQ(blasts.size(), 2u);
}

}  // namespace
}  // namespace hexward
