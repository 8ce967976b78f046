/*
 * Checks which enemy a tower takes from its zone, how long it keeps it, and what having no target
 * does to a blocking tower. The traits that decide a choice are written straight into the enemies'
 * components, and the result is read from EnemyFollow after single steps. Stepping one frame at a
 * time matters, since an enemy that leaves the zone still counts in that frame.
 */
#include "TowerTest.h"
#include "engine/physics/Bodies.h"

namespace hexward {
namespace {

using TargetingTest = TowerTest;

// Where two candidates tie for the biggest or smallest id or the highest speed, the earlier one in
// the zone wins. A speed of 0 gets no enemy chosen at all.
TEST_F(TargetingTest, EachSearchTypeMakesItsOwnChoice) {
    struct Candidate {
        int type;
        unsigned id;
        float speed = 1;
    };
    struct Case {
        EnemySearchType search;
        std::vector<Candidate> candidates;
        // Its place in the zone, or -1 for none.
        int chosen;
    };
    using enum EnemySearchType;
    // Strongest and Weakest depend on the order in the zone. A later candidate replaces the choice
    // if its type fits better and its id is smaller too: {9, 2} does not displace {5, 1}, yet it
    // does displace {5, 3}, and then gives way to {9, 1} of the same type. For Weakest, {0, 7}
    // does not displace {2, 4}, but {0, 3} does.
    const Case cases[] = {
        {Random, {{0, 5}, {9, 1}}, 0},
        {BiggestID, {{0, 5}, {0, 9}, {0, 9}, {0, 2}}, 1},
        {SmallestID, {{0, 5}, {0, 2}, {0, 2}, {0, 9}}, 1},
        {SmallestID, {{0, 2147483647}}, -1},
        {Strongest, {{5, 1}, {9, 2}}, 0},
        {Strongest, {{9, 2}, {5, 1}}, 0},
        {Strongest, {{5, 3}, {9, 2}, {9, 1}}, 2},
        {Weakest, {{2, 4}, {0, 7}}, 0},
        {Weakest, {{2, 4}, {0, 3}, {1, 1}}, 1},
        {Fastest, {{0, 1, 1}, {0, 2, 3}, {0, 3, 3}}, 1},
        {Fastest, {{0, 1, 0}}, -1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        LoadBoard();
        const Entity tower = Build(TowerType::GUN);
        Of<EnemyFollow>(tower).searchType = test.search;

        std::vector<Entity> zone(test.candidates.size());
        for (Entity& enemy : zone) enemy = Dummy({0.5f, 0});
        // The zone is searched in the order of the entities, so after sorting, index i is also the
        // candidate's place in the zone.
        std::ranges::sort(zone);
        for (std::size_t i = 0; i < zone.size(); ++i) {
            Of<EnemyInfo>(zone[i]).enemyType = static_cast<EnemyType>(test.candidates[i].type);
            Of<EnemyInfo>(zone[i]).speed = test.candidates[i].speed;
            Of<EnemyIDComponent>(zone[i]).enemyID = test.candidates[i].id;
        }
        Play().Step();
        // A default Entity stands for no target.
        EXPECT_EQ(Of<EnemyFollow>(tower).entity, test.chosen < 0 ? Entity{} : zone[test.chosen]);
    }
}

TEST_F(TargetingTest, KeepsItsTargetInACrowdUntilThatIsDoomedLeavesOrDies) {
    LoadBoard();
    const Entity tower = Build(TowerType::GUN);
    const auto targetAfterAStep = [&] {
        Play().Step();
        return Of<EnemyFollow>(tower).entity;
    };
    const auto dummy = [&](unsigned id) { return Dummy({0, 0.5f}, kTough, EnemyType::TRIANGLE, id); };
    // Six hundred enemies with higher ids are made before the wanted one and six hundred after it,
    // so being first or last cannot explain the choice.
    for (unsigned id = 100; id < 700; ++id) dummy(id);
    const Entity first = dummy(50);
    for (unsigned id = 700; id < 1300; ++id) dummy(id);
    ASSERT_EQ(targetAfterAStep(), first);

    // Any of these ids would win a new search, but the tower is to keep the target it has.
    const Entity better = dummy(1), second = dummy(2), third = dummy(3);
    EXPECT_EQ(targetAfterAStep(), first);

    // Pledged damage equal to the health makes the enemy doomed, although it has lost nothing yet.
    Of<EnemyInfo>(first).damageReceived = kTough;
    EXPECT_EQ(targetAfterAStep(), better);

    Of<LocalTransform>(better).position = NearSite({0, -1.7f});
    EXPECT_EQ(targetAfterAStep(), better) << "the step in which it leaves still counts";
    EXPECT_EQ(targetAfterAStep(), second);

    World::Get().Destroy(second);
    EXPECT_EQ(targetAfterAStep(), third);
}

TEST_F(TargetingTest, ABlockingTowerFreezesWithoutATargetAndFreesItselfToFire) {
    LoadBoard();
    const Entity blocking = Build(TowerType::GUN), plain = Build(TowerType::GUN, 1, {0, 0});
    World::Get().Add<TagBlockRotationAfterShoot>(blocking);
    Play().Step();
    EXPECT_TRUE(World::Get().Has<TagStopRotation>(blocking));
    EXPECT_FALSE(World::Get().Has<TagStopRotation>(plain));

    Dummy({0.6f, 0});
    Play().Wait(0.1);
    // The statistic rises when a shot is pledged, so 0.1 seconds are enough to show that the tower
    // was released and fired.
    EXPECT_GT(Statistic(blocking), 0);
}

}  // namespace
}  // namespace hexward
