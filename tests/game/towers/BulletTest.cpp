/*
 * Follows shots from the muzzle to the hit, or to their removal at the edge of the view. The
 * spread test calls ShootSystem directly; the others play frames on the fixture's board, where a
 * dummy near a tower draws its fire, Listen records the events and Bullets shows what is in
 * flight. Damage shows up in two places in turn: in damageReceived as soon as a volley leaves, and
 * in health when the bullets land.
 */
#include "TowerTest.h"
#include "engine/core/Screen.h"
#include "engine/physics/Bodies.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/services/LoadPrefabSystem.h"
#include "game/services/MathTools.h"
#include "game/towers/ShootSystem.h"

namespace hexward {
namespace {

using BulletTest = TowerTest;

TEST(BulletSpreadTest, PointsLieAcrossTheMuzzleAtAnyAngle) {
    const Vec3 tower{3.15f, 5.4558f, 0};
    for (const float axis : {0.0f, 45.0f, 90.0f, 180.0f, 270.0f}) {
        // The tiny nudges put the muzzle almost on an axis, where one coordinate of the direction
        // is close to zero; 20 degrees stands for an ordinary slant.
        for (const float nudge : {0.0f, 0.0001f, -0.0003f, 0.002f, 20.0f}) {
            SCOPED_TRACE(axis + nudge);
            const Vec3 muzzle = MathTools::GetRelativeVector(tower, axis + nudge, 0.24f);
            for (const int index : {0, 1, 2}) {
                const Vec3 offset = ShootSystem::GetBulletPositionInMultishot(muzzle, tower, index, 3, 0.05f) - muzzle;
                // The spacing holds along the longer coordinate, not as a true distance: at 20
                // degrees the offsets are 0.05 and about 0.018, so the bullet is some 0.053 away.
                // Index 1 of 3 is the middle bullet and stays on the muzzle.
                const float longer = std::abs(offset.x) > std::abs(offset.y) ? offset.x : offset.y;
                EXPECT_NEAR(std::abs(longer), index == 1 ? 0 : 0.05f, 1e-5f);
                EXPECT_NEAR(glm::dot(offset, muzzle - tower), 0, 1e-6f);
            }
        }
    }
    // An even volley has no middle bullet: with a spacing of 1 the two lie at -0.5 and 0.5.
    EXPECT_EQ(ShootSystem::GetBulletPositionInMultishot({-1, 0, 0}, {}, 0, 2, 1), Vec3(-1, -0.5f, 0));
    EXPECT_EQ(ShootSystem::GetBulletPositionInMultishot({0, -1, 0}, {}, 1, 2, 1), Vec3(0.5f, -1, 0));
}

TEST_F(BulletTest, AVolleyIsPledgedAtOnceSoASecondTowerHoldsItsFire) {
    LoadBoard();
    const Entity first = Build(TowerType::GUN, 3), second = Build(TowerType::GUN, 3, {6, 4});
    const auto& muzzles = Listen(GameEffectsEvents::muzzle);
    const auto& dealt = Listen(GameEvents::towerTotalDealtDamage);
    // Between the two sites, so that both towers could fire at it.
    const Entity enemy = Dummy({0.45f, -0.8f}, 5);
    Play().Step();

    // Three bullets pledge 9 in total although the enemy has 5 health; the statistic below counts
    // just those 5.
    EXPECT_EQ(Of<EnemyInfo>(enemy).damageReceived, 9);
    EXPECT_EQ(HealthLost(enemy), 0);
    ASSERT_EQ(dealt.size(), 1u);
    EXPECT_EQ(dealt[0].tower, first);
    EXPECT_EQ(dealt[0].damage, 5);
    EXPECT_EQ(Bullets().size(), 3u);
    ASSERT_EQ(muzzles.size(), 3u);
    // The middle bullet leaves from the muzzle itself; its neighbours are set aside and so lie
    // farther from the centre.
    EXPECT_NEAR(glm::distance(muzzles[1].bulletSpawnPosition, NearSite({0, 0})), 0.24f, 1e-4f);
    // A timer still at 0 shows that the second tower has not fired: the 9 pledged already cover
    // the 5 health.
    EXPECT_EQ(Of<ShootComponent>(second).shootTimer, 0);

    Play().Wait(0.5);
    EXPECT_FALSE(World::Get().Exists(enemy));
    EXPECT_THAT(Bullets(), testing::IsEmpty());
}

TEST_F(BulletTest, ASniperHoldsStillAfterItsShotAndThenFollowsAgain) {
    LoadBoard();
    const Entity tower = Build(TowerType::SNIPER), enemy = Dummy({1, 0});
    Play().Step();
    const Quat fired = Of<LocalTransform>(tower).rotation;
    // A quarter turn away from the shot, so that following again shows in the rotation at once.
    Of<LocalTransform>(enemy).position = NearSite({0, -1});
    Play().Wait(0.2);
    // Compared exactly: the hold must outlast 0.2 seconds without the slightest turn, and be over
    // by 0.3.
    EXPECT_EQ(Of<LocalTransform>(tower).rotation, fired);
    Play().Wait(0.1);
    EXPECT_NE(Of<LocalTransform>(tower).rotation, fired);
}

TEST_F(BulletTest, AMachineGunPicksItsBarrelByTheFrameTime) {
    // A frame lasts 1000 / 144 = 6.94 milliseconds, counted as 6 whole ones; 6 leaves 1 when
    // divided by the five barrels. Another frame rate can change the order expected below.
    options.fps = 144;
    LoadBoard();
    Build(TowerType::MACHINE_GUN, 3);
    const auto& muzzles = Listen(GameEffectsEvents::muzzle);
    // Straight below the tower, so that the barrels lie side by side along x and can be told apart
    // by x alone.
    Dummy({0, -0.8f});
    Play().Wait(0.6);

    // Six milliseconds a frame moves on by one of the five barrels.
    ASSERT_GE(muzzles.size(), 5u);
    // Barrels stand 0.06 apart; after the last one at 0.12 the order wraps round to -0.12.
    const float expected[] = {-0.06f, 0, 0.06f, 0.12f, -0.12f};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(muzzles[i].bulletSpawnPosition.x - NearSite({0, 0}).x, expected[i], 1e-4f);
}

// Ten frames a second is the slowest that the game ever steps, and half size is what a wormhole shrinks an enemy to.
TEST_F(BulletTest, EveryKindHitsItsOwnEnemyOnceOnItsFirstPass) {
    for (const int fps : {10, 20, 144}) {
        Quit();
        options.fps = fps;
        LoadBoard();
        const Entity tower = Build(TowerType::SNIPER), bystander = Dummy({0.45f, 0});
        // With its whole health pledged, the bystander counts as doomed and is not chosen as a
        // target, though it stands right in the line of fire at 0.45.
        Of<EnemyInfo>(bystander).damageReceived = kTough;
        // So that shells and wormholes leave the bystander alone.
        World::Get().Add<ExplosionComponent>(tower);
        World::Get().Add<WormHoleEffectComponent>(tower);

        for (std::size_t kind = 0; kind < kEnumCount<BulletType>; ++kind) {
            const auto type = static_cast<BulletType>(kind);
            const float speed = Of<FollowBullet>(LoadPrefabSystem::GetPrefab(type)).speed;
            // Steps of 0.02 shift where the enemy falls within a frame's travel, so a bullet that
            // skips over it at some distances is caught.
            for (float distance = 1; distance < 1.3f; distance += 0.02f) {
                SCOPED_TRACE(testing::Message() << NameOf(type) << " over " << distance << " at " << fps);
                const Entity enemy = Dummy({distance, 0});
                Of<LocalTransform>(enemy).scale = 0.5f;
                Of<ShootComponent>(tower).bulletType = type;
                Of<ShootComponent>(tower).shootTimer = 0;
                ASSERT_TRUE(Play().RunUntil([] { return !Bullets().empty(); }, 1));
                Play().Step();
                // The limit is the flight time plus one frame, so at 10 frames a second it is
                // distance / speed + 0.1. A bullet that missed and had to come back would run out
                // of time.
                ASSERT_TRUE(Play().RunUntil([] { return Bullets().empty(); }, distance / speed + 1.0 / fps));
                // An exact amount, so a second hit by the same bullet would show as well.
                ASSERT_EQ(HealthLost(enemy), 10);
                World::Get().Destroy(enemy);
            }
        }
        EXPECT_EQ(HealthLost(bystander), 0);
    }
}

TEST_F(BulletTest, AShellExplodesOnceAndAWormholeOpensWhereItsBulletStruck) {
    options.fps = 20;
    LoadBoard();
    // The enemy below stands between the two sites, so both towers hit the same one and the events
    // must still name the right tower.
    const Entity cannon = Build(TowerType::CANNON), gravities = Build(TowerType::GRAVITIES, 1, {6, 4});
    const auto& explosions = Listen(GameEffectsEvents::cannon);
    const auto& wormholes = Listen(GameEffectsEvents::wormHole);
    Dummy({0.45f, -0.8f});
    Play().Wait(0.6);

    ASSERT_EQ(explosions.size(), 1u);
    EXPECT_EQ(explosions[0].tower, cannon);
    ASSERT_EQ(wormholes.size(), 1u);
    EXPECT_EQ(wormholes[0].tower, gravities);
    EXPECT_LT(glm::distance(wormholes[0].bulletPosition, NearSite({0.45f, -0.8f})), 0.2f);
}

TEST_F(BulletTest, AHomingBulletGoesWithItsEnemyAndAStraightOneAtTheScreensEdge) {
    LoadBoard();
    World& world = World::Get();
    Build(TowerType::GUN);
    const Entity enemy = Dummy({1, 0});
    Play().Step();
    ASSERT_EQ(Bullets().size(), 1u);
    // The bullet is still in flight here and has to vanish within the next step, not fly on
    // without its enemy.
    world.Destroy(enemy);
    Play().Step();
    EXPECT_THAT(Bullets(), testing::IsEmpty());

    const Entity straight = world.Create();
    world.Add<LocalTransform>(straight);
    world.Add<Velocity>(straight);
    // Set up by hand, with no tower or target. At speed 2 it covers 1 unit in half a second, so
    // from the origin it comes to y = -1.
    world.Add(straight, Bullet{.direction = {0, -1, 0}, .speed = 2});
    Play().Wait(0.5);
    EXPECT_NEAR(Of<LocalTransform>(straight).position.y, -1, 0.05f);
    EXPECT_TRUE(Play().RunUntil([&] { return !world.Exists(straight); }, 10));
}

// The game opens on the menu, whose camera sees another part of the world than the level's fitted one.
TEST_F(BulletTest, AStraightBulletLeavesAtTheEdgeOfTheLevelsView) {
    LoadBoard();
    World& world = World::Get();
    // Read after LoadBoard, since the corners would otherwise be those of the menu's view.
    const Camera& camera = Camera::Current();
    const Vec2 low{camera.ScreenToWorld({0, 0})}, high{camera.ScreenToWorld(Screen::Get().Size())};
    const Vec2 middle = (low + high) / 2.0f;
    constexpr float kBeyond = 0.01f;
    // The edges themselves still belong to the view: a bullet right on a corner stays, and one
    // 0.01 outside goes. The middle keeps the other coordinate well inside, so each of the last
    // four cases tests one side.
    const std::pair<Vec2, bool> cases[] = {
        {low, true},
        {high, true},
        {{low.x - kBeyond, middle.y}, false},
        {{high.x + kBeyond, middle.y}, false},
        {{middle.x, low.y - kBeyond}, false},
        {{middle.x, high.y + kBeyond}, false},
    };
    for (const auto& [at, stays] : cases) {
        SCOPED_TRACE(fmt::format("({}, {})", at.x, at.y));
        // Straight up out of the board, so that it never moves across it.
        const Entity straight = world.Create();
        world.Add(straight, LocalTransform{.position = {at, 0}});
        world.Add<Velocity>(straight);
        world.Add(straight, Bullet{.direction = {0, 0, 1}, .speed = 1});
        Play().Step();
        Play().Step();
        EXPECT_EQ(world.Exists(straight), stays);
        world.Destroy(straight);
    }
}

}  // namespace
}  // namespace hexward
