/*
 * Follows a tower through an upgrade that is half done, finished, or cut short by a sale or a
 * reload of the level. The tests let the running game go on for a while, then read the tower's
 * components, the overlay in the scene and the recorded events. Events are recorded from the
 * Listen call on, so its place among the steps decides what a test counts. The last test loads
 * settings that name a missing sprite and expects that no level begins.
 */
#include "TowerTest.h"
#include "engine/core/Clock.h"
#include "engine/graphics/EntityGraphics.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Bodies.h"
#include "engine/scene/Scenes.h"
#include "game/services/LoadPrefabSystem.h"
#include "game/services/TowerService.h"

namespace hexward {
namespace {

class UpgradeTest : public TowerTest {
protected:
    // Looked up afresh at each call and null once the overlay is gone, so it serves both to reach
    // the overlay and to check that it has ended.
    static SceneObject* Overlay() { return Scenes::Get().Root().Find("Upgrade"); }
    // The 1 is the level that the tower leaves: this is the time from level 1 to level 2, and 100
    // ms gives 0.1.
    static double SecondsFor(TowerType type) { return TowerService::GetLevelDurationMs(type, 1) / 1000.0; }
};

TEST_F(UpgradeTest, TheOverlayFillsInGameTimeAndObserversFindTheFinishedTower) {
    LoadBoard();
    constexpr TowerType kGun = TowerType::GUN;
    const Entity tower = Build(kGun);
    const auto& zones = Listen(GameEvents::changeZone);
    StartUpgrade(tower);
    const Entity enemy = Dummy({0.5f, 0});
    Play().Wait(SecondsFor(kGun) / 2);
    // With the game clock stopped, waiting for a whole upgrade must add nothing. An overlay that
    // followed real time would run from 0.5 past 1 and finish here.
    Clock::Get().timeScale = 0;
    Play().Wait(SecondsFor(kGun));
    Clock::Get().timeScale = 1;

    ASSERT_TRUE(Overlay());
    const SpriteRenderer& preview = Overlay()->Get<SpriteRenderer>();
    EXPECT_EQ(Overlay()->position, NearSite({0, 0}));
    EXPECT_EQ(preview.sprite.Path(), "Sprites/GUN_2");
    EXPECT_NEAR(preview.material.GetFloat("_Progress"), 0.5f, 0.02f);
    EXPECT_EQ(Of<EntitySprite>(tower).color.a, 0);
    EXPECT_EQ(Of<TowerInfo>(tower).damage, 1);
    EXPECT_EQ(HealthLost(enemy), 0);

    int completions = 0;
    // The checks run inside the callback, so at the moment of the event an observer must already
    // find the new values, the zone change published and the tag gone. The event carries 1, the
    // level left behind, while the tower itself says 2.
    GameEvents::levelUp.Subscribe(listening, [&](const TowerUpgrade& done) {
        ++completions;
        EXPECT_EQ(done.state, LevelUpState::COMPLEAT);
        EXPECT_EQ(done.level, 1);
        const TowerInfo info = Of<TowerInfo>(tower);
        EXPECT_EQ(info.level, 2);
        EXPECT_EQ(info.damage, 2);
        EXPECT_EQ(info.moneyValue, TowerService::GetTower(kGun).price + TowerService::GetLevelPrice(kGun, 1));
        EXPECT_EQ(Of<Collider>(tower).shape->radius, TowerService::GetTowerZone(kGun, 2));
        EXPECT_EQ(zones.size(), 1u);
        EXPECT_EQ(Of<EntitySprite>(tower).sprite.Path(), "Sprites/GUN_2");
        EXPECT_EQ(Of<EntitySprite>(tower).color, Color{});
        EXPECT_FALSE(World::Get().Has<TagUpgrade>(tower));
    });
    // The second half of the upgrade, and half a second more in which the tower must begin to hurt
    // the enemy it spared until now.
    Play().Wait(SecondsFor(kGun) / 2 + 0.5);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Overlay());
    EXPECT_GT(HealthLost(enemy), 0);
}

// A level writes only what its column lists; whatever else the tower had stays as it was.
TEST_F(UpgradeTest, ALevelLeavesTheFieldsThatItDoesNotListAsTheyWere) {
    LoadBoard();
    constexpr float kMarked = 7;
    const Entity cannon = Build(TowerType::CANNON);
    const Entity energy = Build(TowerType::ENERGY, 1, {2, 2});
    const Entity impulse = Build(TowerType::IMPULSE_GUN, 1, {6, 6});
    const Entity wormhole = Build(TowerType::GRAVITIES, 1, {2, 6});
    const Entity blueprint = LoadPrefabSystem::GetPrefab(TowerType::GRAVITIES);
    EXPECT_EQ(Of<TowerInfo>(wormhole).damage, Of<TowerInfo>(blueprint).damage);
    EXPECT_EQ(Of<ShootComponent>(wormhole).bulletCount, Of<ShootComponent>(blueprint).bulletCount);
    EXPECT_EQ(Of<ImpulseComponent>(impulse).bubbleAreaParticleCount,
              Of<ImpulseComponent>(LoadPrefabSystem::GetPrefab(TowerType::IMPULSE_GUN)).bubbleAreaParticleCount);

    World& world = World::Get();
    world.Get<ExplosionComponent>(cannon).cameraShakeMagnitude = kMarked;
    world.Get<TowerInfo>(wormhole).damage = static_cast<int>(kMarked);
    StartUpgrade(energy);
    Play().Wait(0.1);
    // A timer that merely ran on would stand at 0.05 or less after the upgrade.
    world.Get<BoltComponent>(energy).timer = 0.05f;
    FinishUpgrade(energy);
    EXPECT_NEAR(Of<BoltComponent>(energy).timer, 0.7f, 0.02f) << "a new level starts a full interval";

    for (const Entity tower : {cannon, wormhole}) StartUpgrade(tower);
    for (const Entity tower : {cannon, wormhole}) FinishUpgrade(tower);
    EXPECT_EQ(Of<ExplosionComponent>(cannon).cameraShakeMagnitude, kMarked);
    EXPECT_EQ(Of<TowerInfo>(wormhole).damage, static_cast<int>(kMarked));

    // From level 2 to 3: this level does list the camera shake, so now the mark of 7 has to give
    // way.
    StartUpgrade(cannon);
    FinishUpgrade(cannon);
    EXPECT_EQ(Of<ExplosionComponent>(cannon).cameraShakeDurationSeconds, 0.1f);
    EXPECT_EQ(Of<ExplosionComponent>(cannon).cameraShakeMagnitude, 0.01f);
}

TEST_F(UpgradeTest, SellingTheTowerOrRestartingTheLevelEndsItQuietly) {
    for (const bool sell : {true, false}) {
        LoadBoard();
        const Entity tower = Build(TowerType::CANNON);
        StartUpgrade(tower);
        const auto& records = Listen(GameEvents::levelUp);
        Play().Wait(0.2);
        sell ? Sell(tower) : LoadBoard();
        // Built where the first tower stood. The wait is as long as a whole upgrade, so one that
        // outlived its tower would come due within it and show as an event, an overlay or a damage
        // other than 5.
        const Entity successor = Build(TowerType::CANNON);
        Play().Wait(SecondsFor(TowerType::CANNON));

        EXPECT_EQ(records.size(), 0u);
        EXPECT_FALSE(Overlay());
        EXPECT_EQ(Of<TowerInfo>(successor).damage, 5);
    }
}

TEST_F(UpgradeTest, OnlyLasersSwitchABeamOffForAnUpgradeOrASale) {
    LoadBoard();
    for (const TowerType type : {TowerType::LASER, TowerType::DOUBLE_LASER, TowerType::GUN}) {
        const Entity tower = Build(type);
        const auto& beams = Listen(GameEffectsEvents::laser);
        StartUpgrade(tower);
        Sell(tower);
        // A laser sends one event for the upgrade and one for the sale; a gun has no beam and
        // sends none.
        EXPECT_EQ(beams.size(), type == TowerType::GUN ? 0u : 2u);
        for (const LaserEffect& beam : beams) EXPECT_TRUE(beam.tower == tower && !beam.isLaserActive);
    }
}

// The tower is hidden while it is upgraded, and without the sprite of its new level it would stay hidden.
TEST_F(UpgradeTest, AMissingSpriteOfAnUpgradeRefusesTheLevel) {
    AddAsset("Settings/TowerSettings.json", R"({"towers": [
        {"type": "GUN", "name": "Gun", "price": 1, "zoneRadius": 1, "sprite": "GUN_1",
         "level": [{"price": 1, "durationMs": 100, "sprite": "Nowhere", "zoneRadius": 2}]}]})");
    log.ExpectError("Settings/TowerSettings.json: towers[0].level[0].sprite: there is no asset Sprites/Nowhere.svg");
    EXPECT_ANY_THROW(LoadBoard());
    EXPECT_EQ(State().scene, "Menu");
}

}  // namespace
}  // namespace hexward
