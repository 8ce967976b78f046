/*
 * Checks how TowerRotation turns a tower toward the enemy in its EnemyFollow, and when it must
 * leave the rotation alone. Aim puts the enemy at an angle and distance, names it as the target
 * and runs a single rotation update; FacingOf then reads the result back in degrees. No frames are
 * played here, so neither firing nor target search can disturb the outcome.
 */
#include "TowerTest.h"
#include "game/services/MathTools.h"
#include "game/towers/ShootSystem.h"
#include "game/towers/TowerRotation.h"

namespace hexward {
namespace {

class AimingTest : public TowerTest {
protected:
    // Aims with no other system running, at an enemy in that direction.
    static void Aim(Entity tower, Entity enemy, float degrees, float distance, float dt = 0) {
        // Measured from kSite and not from the tower, so the tower has to stand on the default
        // cell for the angle to be right.
        Of<LocalTransform>(enemy).position = MathTools::GetRelativeVector(NearSite({0, 0}), degrees, distance);
        Of<EnemyFollow>(tower).entity = enemy;
        TowerRotation{}.Update(World::Get(), dt);
    }
    static float FacingOf(Entity tower) {
        return MathTools::GetAngleFromQuaternion(Of<LocalTransform>(tower).rotation);
    }
};

TEST_F(AimingTest, ATowerThatHasJustTurnedCountsAsAimedAtEveryAngle) {
    LoadBoard();
    const Entity tower = Build(TowerType::GUN), enemy = Dummy({1, 0});
    for (int step = 0; step < 36000; ++step) {
        const float degrees = static_cast<float>(step) / 100;
        Aim(tower, enemy, degrees, 0.8f);
        const LocalTransform at = Of<LocalTransform>(tower);
        const Vec3 target = Of<LocalTransform>(enemy).position;
        // The remainder folds the difference into -180 to 180: a facing of 359.995 read back for 0
        // degrees counts as -0.005, not as 359.995.
        ASSERT_NEAR(std::remainder(FacingOf(tower) - degrees, 360.0f), 0, 0.01f) << degrees;
        ASSERT_TRUE(ShootSystem::IsTowerLookingAtEnemy(at.rotation, at.position, target)) << degrees;
        // One degree off must already fail, which keeps the aiming tolerance from growing
        // unnoticed.
        ASSERT_FALSE(ShootSystem::IsTowerLookingAtEnemy(at.rotation * RotationAboutZ(1), at.position, target));
    }
}

TEST_F(AimingTest, HeldUpgradingAndIdleTowersKeepTheirFacing) {
    LoadBoard();
    World& world = World::Get();
    const Entity tower = Build(TowerType::GUN), enemy = Dummy({1, 0});
    // The 1 is the distance; dt stays 0, so a gun has to turn fully without any time passing.
    Aim(tower, enemy, 30, 1);

    world.Add<TagStopRotation>(tower);
    Aim(tower, enemy, 60, 1);
    world.Remove<TagStopRotation>(tower);
    world.Add<TagUpgrade>(tower);
    Aim(tower, enemy, 120, 1);
    EXPECT_TRUE(Of<EnemyFollow>(tower).isRotatedToEnemy);

    world.Remove<TagUpgrade>(tower);
    world.Destroy(enemy);
    TowerRotation{}.Update(world, 0);
    EXPECT_FALSE(Of<EnemyFollow>(tower).isRotatedToEnemy);
    // Had either tag failed to hold the tower, this would read 60 or 120.
    EXPECT_NEAR(FacingOf(tower), 30, 0.01f);
}

TEST_F(AimingTest, AnEnemyOnTheTowersCentreLeavesItsRotationAlone) {
    for (const TowerType type : {TowerType::GUN, TowerType::DOUBLE_LASER}) {
        LoadBoard();
        const Entity tower = Build(type);
        const Quat before = Of<LocalTransform>(tower).rotation = RotationAboutZ(40);
        // At distance 0 there is no direction to turn to. The time step is above zero because a
        // double laser turns by elapsed time and would stand still at 0 anyway.
        Aim(tower, Dummy({0, 0}), 0, 0, 0.1f);
        EXPECT_EQ(Of<LocalTransform>(tower).rotation, before) << NameOf(type);
    }
}

TEST_F(AimingTest, ADoubleLaserSweepsOneWayAndSlowsAsEitherBeamClosesIn) {
    struct Case {
        // Counter-clockwise from the front beam.
        float bearing;
        float turnFactor;
        float tickSeconds;
    };
    // The back beam lies at 180, so 240 is 60 past it and gets the same values as 60. A bearing of
    // -1 has just been passed by the front beam and gets the full factor of 2.
    const Case cases[] = {{0, 0, 0.02f},  {60, 0.5f, 0.1f},  {90, 1, 0.2f}, {120, 1.5f, 0.2f},
                          {180, 2, 0.2f}, {240, 0.5f, 0.1f}, {-1, 2, 0.2f}};
    LoadBoard();
    const Entity tower = Build(TowerType::DOUBLE_LASER), enemy = Dummy({1, 0});
    for (const Case& test : cases) {
        SCOPED_TRACE(test.bearing);
        Of<LocalTransform>(tower).rotation = kNoRotation;
        Aim(tower, enemy, 90 + test.bearing, 1, 0.1f);
        // The unrotated tower faces 90. A bearing of 60 gives 2 * 0.5 * 0.1 = 0.1 radians, about
        // 5.7 degrees. The result is positive even for -1, as the sweep does not turn back.
        EXPECT_NEAR((FacingOf(tower) - 90) * kDegreesToRadians, 2 * test.turnFactor * 0.1f, 0.001f);
        EXPECT_NEAR(Of<LaserComponent>(tower).rayCastDuration, test.tickSeconds, 0.001f);
    }
}

}  // namespace
}  // namespace hexward
