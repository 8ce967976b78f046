/*
 * Publishes effect events by hand and checks which effect instances appear, where, and with which
 * properties. Most results can be read straight after Publish; the sound of a lost life needs a
 * further frame. An instance that is hidden still exists, so Shown and Instances give different
 * counts for the same effect name.
 */
#include "EffectsFixture.h"
#include "game/effects/Laser.h"
#include "game/effects/LaserLine.h"
#include "game/services/SoundController.h"

namespace hexward {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class VFXControllerTest : public EffectsFixture {
protected:
    // The only instance of that effect on show.
    static VisualEffect& Playing(std::string_view name) {
        // A wrong count fails the test without stopping it, and at(0) then throws if nothing is on
        // show.
        EXPECT_THAT(Shown(name), SizeIs(1)) << name;
        return Shown(name).at(0)->Get<VisualEffect>();
    }
};

TEST_F(VFXControllerTest, HitsAndDeathsShowTheEnemysOwnFigure) {
    std::vector<Vec3> ripples;
    GameEvents::meshDeform.Subscribe(listening, [&ripples](Vec3 point) { ripples.push_back(point); });
    GameEffectsEvents::hitEnemy.Publish({{.enemyType = EnemyType::SQUARE}, {.position = kCentre}});
    GameEffectsEvents::destroyEnemy.Publish({EnemyType::CHAOSTAR, {1.25f, 0.75f, 0}, 3});

    EXPECT_EQ(Playing("hit").GetSprite("Sprite").Path(), "Sprites/EnemysFill/SQUARE");
    EXPECT_EQ(Playing("hit").Object().WorldPosition(), kCentre);
    EXPECT_EQ(Playing("death").GetSprite("Sprite").Path(), "Sprites/EnemysFill/CHAOSTAR");
    EXPECT_EQ(Playing("death").GetInt("Power"), 3);
    // The hit adds no ripple. The death at (1.25, 0.75, 0) arrives as (1.2, 0.8, 29.9).
    EXPECT_THAT(ripples, ElementsAre(Vec3(1.2f, 0.8f, 29.9f)));
}

TEST_F(VFXControllerTest, OnlyASniperFlashesAndOnlyKnownEffectTypesShow) {
    for (const TowerType type : {TowerType::GUN, TowerType::SNIPER}) {
        GameEffectsEvents::muzzle.Publish({{}, {.towerType = type}, {.rotation = RotationAboutZ(30)}, kCentre});
    }
    // The tower's 30 degrees come out as 30 + 90 = 120. Playing would also fail if the gun had
    // shown this effect.
    EXPECT_NEAR(Playing("muzzle_sniper").GetVector("Rotation").z, 120, 1e-3);

    GameEffectsEvents::FXEffect.Publish({EffectType::HEALTH_ENEMY_TITLE_HEALTH, kCentre});
    GameEffectsEvents::FXEffect.Publish({static_cast<EffectType>(2), kCentre});
    EXPECT_THAT(Shown("enemy_title_health"), SizeIs(1));
    EXPECT_THAT(Shown("hit_enemy_electric_explosion"), IsEmpty());
}

TEST_F(VFXControllerTest, ALostLifeShowsAtTheNearestEndPortalToItsSoundAndLeavesNoListenersBehind) {
    ASSERT_THAT(Game::endTiles, SizeIs(2));
    std::vector<std::size_t> connections;
    for (const TileBasePosition& portal : Game::endTiles) {
        // The point is 0.1 off the portal on both axes, so the check below proves that the effect
        // takes the portal's place and not the point of the event.
        GameEvents::enemyFinishMap.Publish(portal.WordPosition + Vec3{0.1f, 0.1f, 0});
        EXPECT_EQ(Playing("life").Object().WorldPosition(), portal.WordPosition);
        EXPECT_FALSE(SoundController::Instance().isPlayed("enemy_finish_map"));
        Play().Step();
        EXPECT_TRUE(SoundController::Instance().isPlayed("enemy_finish_map"));
        // The effect of the first round has to be gone before the second, because Playing accepts
        // one instance. The wait also has both rounds count their connections in the same state.
        Play().Wait(3);
        connections.push_back(Connection::ActiveCount());
    }
    // A listener left behind by each lost life would make the second count larger.
    EXPECT_EQ(connections[0], connections[1]);
}

TEST_F(VFXControllerTest, BeamsRunToTheScreensEdgeAndOneOffRecordHidesBoth) {
    const Entity tower = Build(TowerType::DOUBLE_LASER);
    GameEffectsEvents::laser.Publish({kCentre, kCentre + Vec3{10, 0, 0}, true, tower, true, 0.5f, 0.1f});
    // The two beams of one tower have separate keys, made of its index and a flag, so the first
    // record must not create the other beam.
    EXPECT_FALSE(FXManager::Instance().isLaserExist({tower.index, false}));
    GameEffectsEvents::laser.Publish({kCentre, kCentre - Vec3{10, 0, 0}, true, tower, false, 0, 0});

    ASSERT_THAT(Shown("laser"), SizeIs(2));
    const LineRenderer& front = *FXManager::Instance().GetOrCreateLaser({tower.index, true}).line;
    const LineRenderer& back = *FXManager::Instance().GetOrCreateLaser({tower.index, false}).line;
    // The published far point is 10 away, but the line stops at the border. The record's 0.1 moves
    // the start along the beam, and its 0.5 is the width; the other record gives 0 for both, which
    // leaves the start at the centre and the width at 0.15.
    EXPECT_THAT(front.positions, ElementsAre(kCentre + Vec3(0.1f, 0, 0), Vec3(Laser::rightTop.x, kCentre.y, 0)));
    EXPECT_THAT(back.positions, ElementsAre(kCentre, Vec3(Laser::leftTop.x, kCentre.y, 0)));
    EXPECT_EQ(front.widthMultiplier, 0.5f);
    EXPECT_EQ(back.widthMultiplier, 0.15f);

    // All fields but the tower keep their defaults, and that is enough to hide both beams. Their
    // instances stay for the next shot.
    GameEffectsEvents::laser.Publish({.tower = tower});
    EXPECT_THAT(Shown("laser"), IsEmpty());
    EXPECT_THAT(Instances("laser"), SizeIs(2));
}

}  // namespace
}  // namespace hexward
