/*
 * Bakes authored JSON into entities and checks what arrives in their components, first from a
 * hand-written text and then through the templates that a loaded level registers. The first test
 * compares whole components field by field, so a value that leaks in from the text shows up as
 * well as one that is lost. The template test needs a level loaded before it asks for any prefab.
 */
#include "engine/ecs/Bakers.h"
#include "engine/physics/Bodies.h"
#include "game/model/Records.h"
#include "game/model/Tags.h"
#include "game/services/LoadPrefabSystem.h"
#include "support/GameTest.h"

namespace hexward {
namespace {

using testing::FieldsAre;

using BakingTest = GameTest;

TEST_F(BakingTest, OnlyTheAuthoredFieldsReachTheEntity) {
    Play();
    // The text sets endPortalIndex to 3, ID to 4 and isRotatedToEnemy to true, and none of them
    // may arrive: the expected components hold 0, no ID and false there.
    const Entity entity = Bakers::Get().Bake(Data::FromText(R"({
        "EnemyInfoAuthoring": {"maxHealth": 9, "health": 7, "speed": 2, "findPath": "RANDOM", "endPortalIndex": 3},
        "TowerInfoAuthoring": {"towerType": "FREEZE", "level": 1, "moneyValue": 2, "damage": 3, "ID": 4},
        "TowerStatisticComponentAuthoring": {"dealedDamage": 5},
        "EnemyFollowAuthoring": {"searchType": "Fastest", "isRotatedToEnemy": true}})",
                                                            "test.json"));
    World& world = World::Get();
    EXPECT_THAT(world.Get<EnemyInfo>(entity), FieldsAre(9, 7, 0, 2, EnemyType::TRIANGLE, FindPath::RANDOM, 0));
    EXPECT_THAT(world.Get<TowerInfo>(entity), FieldsAre(TowerType::FREEZE, 1, 2, 3));
    EXPECT_EQ(world.Get<TowerStatisticComponent>(entity).totalDamage, 5);
    EXPECT_THAT(world.Get<EnemyFollow>(entity), FieldsAre(Entity{}, EnemySearchType::Fastest, false));

    // An authored speed of 0 has to arrive as 0.
    const Entity still = Bakers::Get().Bake(Data::FromText(R"({"EnemyInfoAuthoring": {"speed": 0}})", "still.json"));
    EXPECT_EQ(world.Get<EnemyInfo>(still).speed, 0);
}

TEST_F(BakingTest, ALevelBringsEveryTemplateWithWhatItsSystemsNeed) {
    Play().Level("Levels/Levels/Default_Level");
    World& world = World::Get();
    for (const PrefabType type : kEnumValues<PrefabType>) {
        EXPECT_TRUE(world.Has<TagTemplate>(LoadPrefabSystem::GetPrefab(type))) << NameOf(type);
    }
    for (const EnemyType type : kEnumValues<EnemyType>) {
        const Entity enemy = LoadPrefabSystem::GetPrefab(type);
        // The second pair of parentheses keeps the commas between the template arguments from
        // splitting the macro's argument.
        EXPECT_TRUE((world.Has<TagEnemy, EnemyComponent, Collider>(enemy))) << NameOf(type);
    }
    for (const TowerType type : kEnumValues<TowerType>) {
        const Entity tower = LoadPrefabSystem::GetPrefab(type);
        EXPECT_TRUE((world.Has<TagTower, EnemyFollow, TowerStatisticComponent, TriggerContacts>(tower)))
            << NameOf(type);
        // Catches a template registered under another tower's type, which the component check
        // alone would let through.
        EXPECT_EQ(world.Get<TowerInfo>(tower).towerType, type);
    }
}

TEST(Tower, TheEmptyRequestIsAGunAtTheOrigin) {
    EXPECT_THAT(Tower::Empty(), FieldsAre(TowerType::GUN, Vec3{0}));
}

}  // namespace
}  // namespace hexward
