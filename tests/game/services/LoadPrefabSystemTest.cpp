/*
 * Follows prefabs from the holder entities that bring them, through registration while the game
 * runs, to the lookup by tower, bullet or enemy type, and then casts rays at instances of the
 * enemy templates. A holder is picked up only once game time passes, so the first test looks both
 * before and after a wait.
 */
#include "engine/ecs/World.h"
#include "engine/physics/CollisionWorld.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "game/model/Tags.h"
#include "game/services/LoadPrefabSystem.h"
#include "game/services/RaycastService.h"
#include "support/GameTest.h"

namespace hexward {
namespace {

using testing::ElementsAre;

using LoadPrefabSystemTest = GameTest;

TEST_F(LoadPrefabSystemTest, RegistersNewHoldersOnceAndFindsThemByName) {
    Play();
    World& world = World::Get();
    // Makes a holder marked as newly loaded that points to a separate source entity. The source is
    // returned because that is what GetPrefab has to give back, not the holder.
    const auto hold = [&](PrefabType type) {
        const Entity source = world.Create();
        const Entity holder = world.Create();
        world.Add(holder, PrefabComponent{source, type});
        world.Add<TagPrefabStartLoaded>(holder);
        return source;
    };
    std::vector<PrefabType> announced;
    Lifetime observer;
    GameEvents::isPrefabsLoaded.Subscribe(observer, [&](PrefabType type) { announced.push_back(type); });

    // Two holders share one type: both are announced, and the later source is the one that is
    // found.
    hold(PrefabType::GUN);
    const Entity gun = hold(PrefabType::GUN);
    const Entity bullet = hold(PrefabType::ENERGY_BULLET);
    // No update has run since the holders were made, so the lookup still gives a null entity.
    EXPECT_FALSE(LoadPrefabSystem::GetPrefab(TowerType::GUN));
    Run("wait 0.1");

    // One announcement for each holder, in order of creation, and no repeats during the wait.
    EXPECT_THAT(announced, ElementsAre(PrefabType::GUN, PrefabType::GUN, PrefabType::ENERGY_BULLET));
    EXPECT_EQ(LoadPrefabSystem::GetPrefab(TowerType::GUN), gun);
    EXPECT_EQ(LoadPrefabSystem::GetPrefab(BulletType::ENERGY_BULLET), bullet);
    // A valid type with nothing registered gives a null entity, whereas a value that matches no
    // prefab type throws.
    EXPECT_FALSE(LoadPrefabSystem::GetPrefab(EnemyType::SQUARE));
    const auto notFound = testing::ThrowsMessage<std::invalid_argument>("PrefabType not found");
    EXPECT_THAT([] { LoadPrefabSystem::GetPrefab(FindPath::RANDOM); }, notFound);
    EXPECT_THAT([] { LoadPrefabSystem::GetPrefab(static_cast<EnemyType>(-1)); }, notFound);
}

TEST_F(LoadPrefabSystemTest, EveryEnemyTemplateIsHitByEveryKindOfWeapon) {
    Play().Level("Levels/Levels/Default_Level");
    using enum Game::Layer;
    const CollisionFilter filters[] = {{}, {Towers, Enemies}, {Bullets, Enemies}};
    for (const EnemyType type : kEnumValues<EnemyType>) {
        SCOPED_TRACE(NameOf(type));
        const Entity enemy = World::Get().Instantiate(LoadPrefabSystem::GetPrefab(type));
        World::Get().Add(enemy, LocalTransform{.position = {50, 0, 0}});
        // The enemy has just been created and moved, so the collision world is rebuilt before rays
        // are cast into it.
        CollisionWorld::Get().Rebuild(World::Get());

        std::vector<RaycastService::Ray> rays;
        for (const CollisionFilter filter : filters) {
            // Both rays cross the enemy's x of 50. The one at height 0.1 has to hit and the one at
            // 0.15 has to pass over, which bounds the collider's size from both sides.
            rays.push_back({{49, 0.1f, 0}, {51, 0.1f, 0}, filter});
            rays.push_back({{49, 0.15f, 0}, {51, 0.15f, 0}, filter});
        }
        // One list of hits for each ray, sized before the cast.
        std::vector<std::vector<Entity>> hits(rays.size());
        RaycastService::ScheduleBatchRayCast(CollisionWorld::Get(), rays, hits);
        const std::vector<Entity> hit{enemy}, miss;
        EXPECT_THAT(hits, ElementsAre(hit, miss, hit, miss, hit, miss));
        // Otherwise the next type, placed on the same spot, would share its hits with this one.
        World::Get().Destroy(enemy);
    }
}

}  // namespace
}  // namespace hexward
