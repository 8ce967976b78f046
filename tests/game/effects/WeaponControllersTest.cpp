/*
 * Plays the weapons against enemies set at exact distances and angles, and checks whom they hurt,
 * slow, hold or draw in, and when. A test either lets a tower fire and waits until its effect is
 * shown, or takes away the tower's collider and publishes the weapon's event itself. Charging,
 * fading and holding run on game time, and each Wait counts from the end of the one before. The
 * parameterised tests at the end cut each weapon's action short, by selling the tower or by
 * leaving the level.
 */
#include "EffectsFixture.h"
#include "engine/physics/Bodies.h"
#include "engine/scene/Scenes.h"
#include "game/effects/VFXSleep.h"
#include "game/services/EnemyService.h"
#include "game/towers/LevelUpUtilities.h"

namespace hexward {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class WeaponTest : public EffectsFixture {
protected:
    // Slowed and released enemies are compared with this catalogue value, because their own
    // EnemyInfo holds the speed that the weapons change.
    static float CatalogueSpeed() { return EnemyService::GetEnemy(EnemyType::TRIANGLE).speed; }

    // Two enemies that a weapon of that reach just touches, and just misses.
    static std::pair<Entity, Entity> EitherSideOf(float reach, float degrees) {
        const Entity inside = Enemy(0);
        // A weapon touches an enemy's collider before it gets to its centre, so the limit is the
        // reach plus the radius, and the two enemies stand 0.02 to either side of it. The radius
        // is read from the first enemy, which is therefore created before its place is known and
        // moved afterwards.
        const float touching = reach + Of<Collider>(inside).shape->radius;
        Of<LocalTransform>(inside).position = MathTools::GetRelativeVector(kCentre, degrees, touching - 0.02f);
        return {inside, Enemy(touching + 0.02f, degrees)};
    }

    // Lets it see only the enemy 0.3 ahead, so that it keeps facing that way.
    static Entity GiveTarget(Entity tower) {
        LevelUpUtilities::SetZone(tower, 0.3f);
        return Enemy(0.3f);
    }

    // Writes the health directly, so no weapon is credited with the damage. Both fields are set,
    // to keep health and damage received in step.
    static void Kill(Entity enemy) {
        Of<EnemyInfo>(enemy).health = 0;
        Of<EnemyInfo>(enemy).damageReceived = kHealth;
    }

    static void Explode(Entity tower) {
        const Entity shell = World::Get().Create();
        World::Get().Add(shell, LocalTransform{.position = kCentre});
        // The event names the shell by its entity, so the place of the explosion has to be in the
        // shell's transform.
        GameEffectsEvents::cannon.Publish({shell, tower, {}});
    }

    // A tower that never fires by itself.
    Entity BuildBlind(TowerType type, int level = 1) {
        const Entity tower = Build(type, level);
        // The shots that are counted are then just those that the test publishes.
        World::Get().Remove<Collider>(tower);
        return tower;
    }
};

TEST_F(WeaponTest, AFlameBurnsAllAlongItsRayAtEveryInterval) {
    const Entity tower = Build(TowerType::FLAME);
    // The enemy at 60 degrees is near enough but stands beside the ray, which points at 90
    // degrees.
    const Entity target = GiveTarget(tower), aside = Enemy(0.7f, 60);
    const auto [inside, outside] = EitherSideOf(0.9f, 90);
    UntilShown("flame");
    EXPECT_LT(glm::distance(Shown("flame")[0]->WorldPosition(), kCentre + Vec3{0, 0.25f, 0}), 1e-3);

    Play().Wait(0.2);
    EXPECT_THAT(dealt, IsEmpty());
    Play().Wait(0.4);
    EXPECT_EQ(Lost(target), 30);
    EXPECT_EQ(Lost(inside), 30);
    EXPECT_EQ(Lost(outside) + Lost(aside), 0);
    // One cast takes 15 from each enemy on the ray. Two enemies make 30 a cast, so after two casts
    // each has lost 30 and the tower's total is 60. The event is sent once a cast, not once an
    // enemy.
    ASSERT_THAT(dealt, SizeIs(2));
    EXPECT_EQ(dealt[1].damage, 30);
    EXPECT_EQ(dealt[1].totalDamage, 60);
}

TEST_F(WeaponTest, ABurstThatLosesItsTargetLingersFadesAndThenFreesItsTower) {
    const Entity tower = Build(TowerType::FLAME);
    const Entity target = GiveTarget(tower);
    UntilShown("flame");
    const VisualEffect& flame = Shown("flame")[0]->Get<VisualEffect>();
    Kill(target);
    // The tag marks the moment at which the tower has noticed the loss, and the waits below are
    // timed from it.
    Until([tower] { return Has<TagStopRotation>(tower); }, 0.1);

    // From here the burst lingers at its full count, still at 0.25 s; by 0.45 s the count is 0
    // while the instance is active and the tower may not shoot; by 0.55 s the instance is off and
    // both tags are gone.
    Play().Wait(0.25);
    EXPECT_EQ(flame.GetInt("Count"), 64);
    Play().Wait(0.2);
    EXPECT_EQ(flame.GetInt("Count"), 0);
    EXPECT_TRUE(flame.IsActive() && Has<TagStopShoot>(tower));
    Play().Wait(0.1);
    EXPECT_FALSE(flame.IsActive() || Has<TagStopShoot>(tower) || Has<TagStopRotation>(tower));
    // Not even a total of 0 is reported for a burst that hit nobody.
    EXPECT_THAT(dealt, IsEmpty());
}

TEST_F(WeaponTest, ABurstRunsOutAndTheNextTakesTheSameInstance) {
    const Entity tower = Build(TowerType::FLAME);
    // The shorter burst has to be set before the tower gets a target, so that its first burst
    // already uses it.
    Of<FlameComponent>(tower).effectTimeMs = 600;
    const Entity target = GiveTarget(tower);
    UntilShown("flame");
    Play().Wait(0.79);
    EXPECT_EQ(Lost(target), 30) << "no cast while it fades";
    // At 15 a cast, two casts fit into the first burst and make 30. The third, which makes 45,
    // belongs to the next burst and falls between 0.79 and 1.14 s.
    Play().Wait(0.35);
    EXPECT_EQ(Lost(target), 45);
    EXPECT_THAT(Instances("flame"), SizeIs(1));

    // The tower's second burst is still running here, so this event has to end it before the new
    // one starts.
    GameEffectsEvents::flame.Publish({kCentre, tower});
    EXPECT_THAT(Shown("flame"), SizeIs(1)) << "a burst that is cut short gives its instance back";
}

TEST_F(WeaponTest, FrostSlowsItsFanAtOnceAndOnlyRestartsAnEarlierSlowDown) {
    const Entity tower = Build(TowerType::FREEZE, 3);
    // The fan is aimed at 90 degrees. The enemies at 104 and 76 are 14 degrees off and inside it,
    // and the one at 112 is 22 degrees off and outside.
    const Entity target = GiveTarget(tower), left = Enemy(1.2f, 104), right = Enemy(1.2f, 76), wide = Enemy(1.2f, 112);
    const auto [inside, outside] = EitherSideOf(1.25f, 90);
    // This slow-down is put on before the shot, with values that the frost would not give, so that
    // the test can tell which of them survive.
    World::Get().Add(target, EnemySlowDownComponent{.timer = 5, .realSpeed = 1, .slowDownTime = 9});
    UntilShown("freeze");

    for (const Entity chilled : {left, right, inside}) {
        // No time passes between the effect's appearance and these checks, so the slow-down is not
        // spread over frames. Frost takes no health.
        EXPECT_FLOAT_EQ(Of<EnemyInfo>(chilled).speed, 0.2f * CatalogueSpeed());
        EXPECT_EQ(Of<EnemySlowDownComponent>(chilled).slowDownTime, 2);
        EXPECT_EQ(Lost(chilled), 0);
    }
    EXPECT_FALSE(Has<EnemySlowDownComponent>(wide) || Has<EnemySlowDownComponent>(outside));
    // The timer starts again from 0, but the 9 seconds stay and are not replaced by the 2 that the
    // others get.
    EXPECT_EQ(Of<EnemySlowDownComponent>(target).timer, 0);
    EXPECT_EQ(Of<EnemySlowDownComponent>(target).slowDownTime, 9);
    EXPECT_THAT(dealt, IsEmpty());
}

TEST_F(WeaponTest, BoltsHoldNoMoreThanTheirShareAndHurtOnLettingGo) {
    const Entity tower = Build(TowerType::ENERGY);
    // All five are in range, so it is the tower's limit of three that leaves two of them free.
    for (const float degrees : {0, 70, 140, 210, 280}) Enemy(0.5f, degrees);
    UntilShown("bolt");
    // A second shot while three enemies are held must not take the remaining two.
    GameEffectsEvents::bolt.Publish({kCentre, tower});
    const auto held = World::Get().Query<TagEnemyStopWalk>().Entities();
    ASSERT_THAT(held, SizeIs(3));
    EXPECT_THAT(Shown("bolt"), SizeIs(3));
    // Less than the 10 that a bolt takes, so this enemy dies of its bolt.
    Of<EnemyInfo>(held[2]).health = 4;
    std::vector<std::size_t> boltsWhenDealt;
    // Notes how many bolts are still on show whenever a blow is counted. If the blow came before
    // its bolt went out, the list would be 3, 2, 1.
    GameEvents::towerTotalDealtDamage.Subscribe(listening,
                                                [&](const auto&) { boltsWhenDealt.push_back(Shown("bolt").size()); });

    // The hold ends between 0.55 and 0.65 s, and the damage comes with the release.
    Play().Wait(0.55);
    EXPECT_THAT(dealt, IsEmpty());
    Play().Wait(0.1);
    EXPECT_EQ(Lost(held[0]), 10);
    EXPECT_FALSE(Has<TagEnemyStopWalk>(held[0]));
    EXPECT_THAT(Shown("bolt"), IsEmpty());
    ASSERT_THAT(dealt, SizeIs(3));
    EXPECT_EQ(dealt[2].damage, 4) << "a killing bolt counts the health that was left";
    // 10 + 10 + 4, in the order in which the enemies were held.
    EXPECT_EQ(dealt[2].totalDamage, 24);
    EXPECT_THAT(boltsWhenDealt, testing::ElementsAre(2, 1, 0)) << "each bolt goes out before its blow is counted";
}

TEST_F(WeaponTest, ABoltThatWasTakenAgainOutlivesItsFirstShot) {
    const Entity tower = Build(TowerType::ENERGY);
    const Entity first = Enemy(0.5f);
    UntilShown("bolt");
    Kill(first);
    const Entity second = Enemy(0.5f, 0);
    // The death of its target sends the bolt back early, before its hold has run out, which frees
    // the instance for the next shot.
    Play().Wait(0.3);
    EXPECT_THAT(Shown("bolt"), IsEmpty());

    GameEffectsEvents::bolt.Publish({kCentre, tower});
    // It is now 0.7 s since the first shot, past the end of its hold, but 0.4 s since the second.
    // An end still pending from the first shot would switch off the bolt that the second is using.
    Play().Wait(0.4);
    EXPECT_THAT(Instances("bolt"), SizeIs(1));
    EXPECT_THAT(Shown("bolt"), SizeIs(1));
    EXPECT_TRUE(Has<TagEnemyStopWalk>(second));
    EXPECT_THAT(dealt, IsEmpty());
}

TEST_F(WeaponTest, AnImpulseStrikesOnceAfterChargingAndItsBubblesReachFurther) {
    struct Case {
        int level;
        float reach;
        int damage;
    };
    for (const auto [level, reach, damage] : {Case{1, 0.6f, 5}, Case{2, 0.8f, 10}, Case{3, 0.9f, 20}}) {
        const Entity tower = BuildBlind(TowerType::IMPULSE_GUN, level);
        const auto [inside, outside] = EitherSideOf(reach, 200);
        GameEffectsEvents::impulse.Publish({kCentre, tower});
        // Publishing starts the charge and nothing more. The blow has fallen by the time the
        // effect is gone.
        EXPECT_EQ(Lost(inside), 0);
        Until([] { return Shown("impulse").empty(); });
        EXPECT_EQ(Lost(inside), damage);
        EXPECT_EQ(Lost(outside), 0);
        // Both would otherwise stand within the greater reach of the next level and add to its
        // damage.
        for (const Entity enemy : {inside, outside}) World::Get().Destroy(enemy);
    }
    // One total for each impulse, so each struck once. The three towers used the same instance in
    // turn.
    EXPECT_THAT(dealt, SizeIs(3));
    EXPECT_THAT(Instances("impulse"), SizeIs(1));
}

TEST_F(WeaponTest, AShellHurtsAndSlowsAllAroundItUnlessItsTowerWasSold) {
    const Entity tower = BuildBlind(TowerType::CANNON, 3), plain = BuildBlind(TowerType::CANNON);
    int shakes = 0;
    GameEffectsEvents::cameraShake.Subscribe(listening, [&shakes](const CameraShake&) { ++shakes; });
    const auto [inside, outside] = EitherSideOf(0.5f, 30);
    const Entity dead = Enemy(0.45f);
    Play().Step();
    // Set after the step, and no frame runs before the explosions, so the dead enemy is still on
    // the board when they look for targets.
    Of<EnemyInfo>(dead).health = -5;

    Explode(tower);
    EXPECT_EQ(Lost(inside), 25);
    EXPECT_EQ(Lost(outside), 0);
    EXPECT_FLOAT_EQ(Of<EnemyInfo>(inside).speed, 0.3f * CatalogueSpeed());
    EXPECT_EQ(Of<EnemySlowDownComponent>(inside).slowDownTime, 0.5f);
    // The effect is given the same radius as the damage, so that what is seen matches what is hit.
    EXPECT_EQ(Shown("hit_enemy_electric_explosion").at(0)->Get<VisualEffect>().GetFloat("Radius"), 0.5f);

    Explode(plain);
    Sell(tower);
    Explode(tower);
    // Three explosions leave one blow of 25, one camera shake and two totals: 25 for the level 3
    // tower, 0 for the plain one, and none for the tower that was sold by then.
    EXPECT_EQ(Lost(inside), 25);
    EXPECT_EQ(shakes, 1);
    ASSERT_THAT(dealt, SizeIs(2));
    EXPECT_EQ(dealt[0].damage, 25) << "the dead count for nothing";
    EXPECT_EQ(dealt[1].damage, 0);
}

TEST_F(WeaponTest, AWormholeGathersEnemiesSparesThemNoDamageAndLetsThemGo) {
    const Entity tower = BuildBlind(TowerType::GRAVITIES), laser = Build(TowerType::LASER, 1, {4, 2});
    const auto [inside, outside] = EitherSideOf(1, 80);
    Of<LocalTransform>(outside).position.x += 3;
    GameEffectsEvents::wormHole.Publish({kCentre, tower});
    // A hole that is already open does not depend on its tower: the pull below goes on after the
    // sale.
    Sell(tower);
    Play().Wait(0.25);
    // The hole needs time to open, and at 0.25 s it does not pull yet.
    EXPECT_FALSE(Has<WormHolePullComponent>(inside));

    Play().Wait(1.95);
    // At 2.2 s the enemy has been drawn to the centre and has shrunk on the way.
    EXPECT_LT(glm::distance(Of<LocalTransform>(inside).position, kCentre), 0.01f);
    EXPECT_NEAR(Of<LocalTransform>(inside).scale, 0.575f, 0.01f);
    EXPECT_FALSE(Has<WormHolePullComponent>(outside));
    EXPECT_GT(Lost(inside), 0);
    // The laser's total accounts for the whole loss, so the hole itself does no damage, and a held
    // enemy can still be shot.
    EXPECT_EQ(Lost(inside), Of<TowerStatisticComponent>(laser).totalDamage);

    Play().Wait(0.15);
    EXPECT_FALSE(Has<WormHolePullComponent>(inside));
    // Letting go has to restore what the pull changed, the scale as well as the speed.
    EXPECT_EQ(Of<LocalTransform>(inside).scale, 1);
    EXPECT_EQ(Of<EnemyInfo>(inside).speed, CatalogueSpeed());

    GameEffectsEvents::wormHole.Publish({kCentre, tower});
    EXPECT_THAT(Shown("wormhole"), IsEmpty()) << "its tower is gone";
    // The refused shot may have taken an instance already, so it is also checked that the instance
    // sleeps again.
    EXPECT_TRUE(Instances("wormhole").at(0)->Get<VFXSleep>().isSleep());
}

TEST_F(WeaponTest, AnEnemyHandedFromWormholeToWormholeIsNotLeftStanding) {
    World& world = World::Get();
    // Makes a hole out of its components alone, with no tower or effect, so the test decides when
    // it closes.
    const auto open = [&world] {
        const Entity hole = world.Create();
        world.Add<WormHoleTag>(hole);
        world.Add(hole, LocalTransform{.position = kCentre});
        world.Add(hole, WormHoleComponent{0.5f});
        return hole;
    };
    const auto [inside, outside] = EitherSideOf(1, 0);
    const Entity first = open(), last = open();
    Play().Step();
    // Both holes cover the same place, and the one opened last owns the enemy.
    EXPECT_EQ(Of<WormHolePullComponent>(inside).entity, last);
    EXPECT_FALSE(Has<WormHolePullComponent>(outside));

    // Closing the owner first hands the enemy to the other hole. If that hole took the speed of an
    // enemy already caught for its real speed, its own end would give back the wrong one.
    for (const Entity hole : {last, first}) {
        world.Destroy(hole);
        Play().Step();
    }
    EXPECT_EQ(Of<EnemyInfo>(inside).speed, CatalogueSpeed());
}

struct Action {
    TowerType type;
    std::string_view effect;
};

class InterruptedWeaponTest : public EffectsFixture, public testing::WithParamInterface<Action> {
protected:
    // Returns as soon as the effect is on show, with the action still under way. It also sets the
    // enemy that the tests look at afterwards.
    Entity StartAction() {
        const Entity tower = Build(GetParam().type);
        enemy = Enemy(0.5f);
        UntilShown(GetParam().effect);
        return tower;
    }

    Entity enemy;
};

TEST_P(InterruptedWeaponTest, SellingTheTowerLeavesNothingBehind) {
    Sell(StartAction());
    // Taken right after the sale, because some weapons have done damage by then. What counts is
    // that no more follows.
    const int lost = Lost(enemy);
    Play().Wait(3);
    EXPECT_THAT(Shown(GetParam().effect), IsEmpty());
    EXPECT_EQ(Lost(enemy), lost);
    EXPECT_FALSE(Has<TagEnemyStopWalk>(enemy) || Has<WormHolePullComponent>(enemy));
    for (const SceneObject* instance : Instances(GetParam().effect)) {
        const auto* controller = instance->Find<VFXSleep>();
        // Not every effect has this controller; where there is one, it must have gone back to
        // sleep.
        EXPECT_TRUE(!controller || controller->isSleep());
    }
}

TEST_P(InterruptedWeaponTest, LeavingTheLevelLeavesNothingBehind) {
    const std::size_t entities = World::Get().Count();
    StartAction();
    // A wormhole does not pull in its first quarter of a second, so it gets longer, to be left
    // while it holds an enemy.
    Play().Wait(GetParam().type == TowerType::GRAVITIES ? 1 : 0.05);
    EnterLevel();
    // Cleared after the change of level, so that what arrives later can only come from an action
    // that outlived its level.
    dealt.clear();
    Play().Wait(1);
    EXPECT_EQ(World::Get().Count(), entities);
    EXPECT_THAT(dealt, IsEmpty());
    // The new level must still be able to play the same effect; UntilShown waits for it.
    StartAction();
}

// The tests are named after the tower and not the effect, because two towers share the laser
// effect and the names have to be unique.
INSTANTIATE_TEST_SUITE_P(Weapons, InterruptedWeaponTest,
                         testing::Values(Action{TowerType::FLAME, "flame"}, Action{TowerType::FREEZE, "freeze"},
                                         Action{TowerType::ENERGY, "bolt"}, Action{TowerType::IMPULSE_GUN, "impulse"},
                                         Action{TowerType::GRAVITIES, "wormhole"}, Action{TowerType::LASER, "laser"},
                                         Action{TowerType::DOUBLE_LASER, "laser"},
                                         Action{TowerType::CANNON, "hit_enemy_electric_explosion"}),
                         [](const auto& action) { return std::string(NameOf(action.param.type)); });

}  // namespace
}  // namespace hexward
