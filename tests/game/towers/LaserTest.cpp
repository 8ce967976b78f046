/*
 * Checks the damage of laser ticks, how two beams share an enemy, and the cycle of burst and
 * reload. AwaitTick plays frames until the tower's statistic rises, so a test looks at the board
 * in the very frame of a tick. That moment matters: an enemy killed by a beam still exists then,
 * with its health used up, and is removed in the frame after.
 */
#include "TowerTest.h"
#include "game/services/LoadPrefabSystem.h"
#include "game/towers/HitRule.h"

namespace hexward {
namespace {

class LaserTest : public TowerTest {
protected:
    // Needs an enemy with health left in the beam's way, or the statistic does not rise and the
    // wait fails after 2 seconds. A failed ASSERT leaves this method but not the test that called
    // it.
    void AwaitTick(Entity tower) {
        const int before = Statistic(tower);
        ASSERT_TRUE(Play().RunUntil([&] { return Statistic(tower) > before; }, 2));
    }
};

TEST_F(LaserTest, ATickBurnsEverythingOnTheBeamAndCountsOnlyTheHealthThatWasLeft) {
    LoadBoard();
    const Entity tower = Build(TowerType::LASER), target = Dummy({0, -0.5f});
    // Lets the laser take its target before the others appear, so that the beam points straight
    // down.
    Play().Step();
    const Entity weak = Dummy({0, -1.5f}, 3), far = Dummy({0, -9.5f});
    // The beam reaches 10 units: the enemy at 9.5 burns and the one at 10.5 does not. The other
    // two lie behind the tower and 0.3 beside the beam.
    const Entity beyond = Dummy({0, -10.5f}), behind = Dummy({0, 0.5f}), aside = Dummy({0.3f, -1});
    const auto& dealt = Listen(GameEvents::towerTotalDealtDamage);
    AwaitTick(tower);

    for (const Entity burnt : {target, weak, far}) {
        // The weak one loses the full 4 as well and ends at 3 - 4 = -1, while the total below
        // counts 3 for it.
        EXPECT_EQ(HealthLost(burnt), 4);
        EXPECT_EQ(Of<EnemyInfo>(burnt).damageReceived, 4);
        EXPECT_TRUE(World::Get().Has<TagDamage>(burnt));
    }
    for (const Entity spared : {beyond, behind, aside}) EXPECT_EQ(HealthLost(spared), 0);
    ASSERT_EQ(dealt.size(), 3u);
    EXPECT_EQ(dealt.back().totalDamage, 4 + 3 + 4);
}

TEST_F(LaserTest, TwoLasersAndWhateverElseStrikesInThatFrameAllCount) {
    LoadBoard();
    const Entity first = Build(TowerType::LASER), second = Build(TowerType::LASER, 1, {6, 4});
    const Entity enemy = Dummy({0.45f, -0.8f});
    // After the lasers have read the enemy, and before their damage lands.
    GameEvents::towerTotalDealtDamage.SubscribeOnce(listening, [enemy](const TowerDealtDamageDTO&) {
        // Changes the enemy in the middle of the tick. If the lasers wrote back what they had read
        // before, these 100 points and the new speed would be lost.
        HitEnemy(World::Get(), enemy, 100);
        Of<EnemyInfo>(enemy).speed = 0.125f;
    });
    AwaitTick(first);

    EXPECT_EQ(Statistic(second), 4);
    // 100 from the handler and 4 from each laser.
    EXPECT_EQ(HealthLost(enemy), 108);
    EXPECT_EQ(Of<EnemyInfo>(enemy).speed, 0.125f);
}

TEST_F(LaserTest, TwoLasersShareAKillAndTheirSurplusPassesToTheChildWithWhatWasPledged) {
    AddAsset("Settings/EnemySettings.json", R"({"enemies": [
        {"type": "TRIANGLE", "findPath": "SHORTEST", "health": 50, "speed": 1},
        {"type": "SQUARE", "findPath": "SHORTEST", "health": 6, "speed": 1, "child": "TRIANGLE"}]})");
    LoadBoard();
    const Entity first = Build(TowerType::LASER), second = Build(TowerType::LASER, 1, {6, 4});
    const Entity enemy = Dummy({0.45f, -0.8f}, 6, EnemyType::SQUARE);
    // Stands for a bullet on its way: it takes no health yet, but has to pass to the child.
    Of<EnemyInfo>(enemy).damageReceived = 1;
    const auto& kills = Listen(GameEvents::destroyEnemy);
    AwaitTick(first);
    EXPECT_EQ(Statistic(first), 4);
    // The first beam counts 4 of the 6 health, which leaves 2 for the second, although both deal
    // 4. The pledged point takes nothing from either statistic.
    EXPECT_EQ(Statistic(second), 2);

    Play().Step();
    EXPECT_EQ(kills.size(), 1u);
    ASSERT_EQ(State().enemies.size(), 1u);
    EXPECT_EQ(State().enemies[0].type, EnemyType::TRIANGLE);
    // Pledge and ticks come to 9 against 6 health, so a surplus of 3 leaves the child 47.
    EXPECT_EQ(State().enemies[0].health, 50 - (1 + 4 + 4 - 6));
}

TEST_F(LaserTest, AnEnemyThatABeamHasKilledIsNeitherHealedNorShotAt) {
    LoadBoard();
    const Entity laser = Build(TowerType::LASER), enemy = Dummy({0, -0.8f}, 4);
    AwaitTick(laser);
    ASSERT_EQ(Of<EnemyInfo>(enemy).health, 0);

    // It is removed in the next frame, which begins with its entering a heal tile and a gun's zone.
    const Entity tile = World::Get().Instantiate(LoadPrefabSystem::GetPrefab(PrefabType::TILE));
    // Copies the enemy's transform, which lays the tile exactly on it.
    World::Get().Add(tile, Of<LocalTransform>(enemy));
    // Built after the kill, so the gun cannot have picked the enemy while it was alive.
    Build(TowerType::GUN, 1, {5, 3});
    Play().Step();
    EXPECT_FALSE(World::Get().Exists(enemy));
    EXPECT_THAT(Bullets(), testing::IsEmpty());
}

TEST_F(LaserTest, ASingleLaserRestsBetweenBurstsAndOnlyReloadsWithATarget) {
    LoadBoard();
    const Entity tower = Build(TowerType::LASER);
    const auto& beams = Listen(GameEffectsEvents::laser);
    // Goes by the latest record; before the first one the beam counts as off.
    const auto isOn = [&] { return !beams.empty() && beams.back().isLaserActive; };
    const auto secondsUntil = [&](bool on) {
        const double start = State().time;
        // If the beam does not change, this gives up after 10 seconds, and the time returned is
        // then far outside what the callers expect.
        Play().RunUntil([&] { return isOn() == on; }, 10);
        return State().time - start;
    };
    const Entity enemy = Dummy({0.8f, 0});
    EXPECT_LT(secondsUntil(true), 0.1);
    EXPECT_NEAR(secondsUntil(false), 2, 0.05);
    EXPECT_TRUE(World::Get().Has<TagStopRotation>(tower));

    World::Get().Destroy(enemy);
    const std::size_t records = beams.size();
    // Three times the reload of 1 second, with no target.
    Play().Wait(3);
    EXPECT_EQ(beams.size(), records);

    const Entity next = Dummy({-0.8f, 0});
    // The full second still has to pass, so none of the three idle ones counted toward the reload.
    EXPECT_NEAR(secondsUntil(true), 1, 0.05);
    Play().Wait(0.6);
    EXPECT_GT(HealthLost(next), 0);
}

TEST_F(LaserTest, ADoubleLaserBurnsBothWays) {
    LoadBoard();
    // Both stand on one vertical line through the tower, on opposite sides, so a single aim burns
    // both.
    const Entity tower = Build(TowerType::DOUBLE_LASER), front = Dummy({0, 0.8f}), back = Dummy({0, -1.9f});
    const auto& beams = Listen(GameEffectsEvents::laser);
    AwaitTick(tower);

    EXPECT_EQ(HealthLost(front), 10);
    EXPECT_EQ(HealthLost(back), 10);
    EXPECT_TRUE(beams.at(0).front);
    EXPECT_FALSE(beams.at(1).front);
    // The back beam is drawn to its full length of 10, past the enemy at 1.9.
    EXPECT_NEAR(glm::distance(beams[1].enemy, NearSite({0, -10})), 0, 0.01f);
}

TEST_F(LaserTest, AnEnemyThatIsAlreadyDeadAddsNothingToAStatistic) {
    LoadBoard();
    const Entity tower = Build(TowerType::LASER), enemy = Dummy({3, 0}, 3);
    const auto& dealt = Listen(GameEvents::towerTotalDealtDamage);
    // The tower in the middle is no enemy and must be passed over. The first hit takes the health
    // from 3 to -7 and counts 3; the second takes it to -17 and publishes nothing.
    const Entity hits[] = {enemy, tower, enemy};
    HitAll(World::Get(), tower, hits, 10);

    EXPECT_EQ(HealthLost(enemy), 20);
    ASSERT_EQ(dealt.size(), 1u);
    EXPECT_EQ(dealt[0].damage, 3);
    EXPECT_EQ(Statistic(tower), 3);
}

}  // namespace
}  // namespace hexward
