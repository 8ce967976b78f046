/*
 * Checks what the enemy and tower services answer from the catalogues of the level being played.
 * Most of the tests first load a level that names a small catalogue of its own, with duplicate
 * types and missing fields, and then query the static services, whose answers change with the
 * loaded level. The last test turns to the shipped catalogues and demands an entry for each enemy
 * and tower type.
 */
#include "engine/ecs/World.h"
#include "engine/graphics/Sprite.h"
#include "game/model/Game.h"
#include "game/services/EnemyService.h"
#include "game/services/GameUnlockTresholdsService.h"
#include "game/services/TowerService.h"
#include "support/GameTest.h"
#include "support/LevelText.h"

#include <set>

namespace hexward {
namespace {

using enum EnemyType;
using enum TowerType;

// Matches the whole message, not a part of it, so any added wording fails the test.
auto ThrowsText(const std::string& text) {
    return testing::ThrowsMessage<std::runtime_error>(testing::StrEq(text));
}

// Supplies the small catalogue that the tests' numbers refer to. A test has to call
// LoadOwnCatalogues itself, and those that want the default catalogues leave it out or load
// another level afterwards.
class CatalogueTest : public GameTest {
protected:
    void LoadOwnCatalogues() {
        // The sprites that the catalogue names are added before the level is loaded, each as a
        // minimal drawing.
        for (const char* sprite : {"Sprites/S1.svg", "Sprites/S2.svg", "Sprites/S3.svg"})
            AddAsset(sprite, R"(<svg viewBox="0 0 10 10"/>)");
        // SQUARE and GUN appear twice with different values so that a lookup shows which record it
        // took. TRIANGLE has no health or money and carries a key, colour, that must not prevent
        // loading, and LASER has neither a price nor levels.
        AddAsset("Own.json", R"({
            "enemies": [
                {"type": "SQUARE", "findPath": "ROUNDED", "health": 12.9, "speed": 3, "child": "TRIANGLE", "money": 2},
                {"type": "SQUARE", "findPath": "SHORTEST", "health": 99, "speed": 1},
                {"type": "TRIANGLE", "findPath": "SHORTEST", "speed": 0.5, "child": "", "colour": "red"}],
            "towers": [
                {"type": "GUN", "price": 100, "zoneRadius": 1.5, "sprite": "S1", "deletePricePercent": 60, "level": [
                    {"price": 150, "durationMs": 3000, "sprite": "S2", "zoneRadius": 1.8},
                    {"price": 300, "durationMs": 6000, "sprite": "S3", "zoneRadius": 2.2}]},
                {"type": "GUN", "price": 1, "sprite": "S1"},
                {"type": "LASER", "sprite": "S1"}]})");
        // Both settings name the same file: enemies and towers each take their own list from it.
        LoadLevel(LevelText({"S.E"}, R"("enemiesConfig": "Own", "towersConfig": "Own")"));
    }
};

TEST_F(CatalogueTest, TheFirstRecordCountsAndWhatItLacksIsZero) {
    LoadOwnCatalogues();
    const EnemyData& square = EnemyService::GetEnemy(SQUARE);
    // The fraction is cut off, not rounded: 12.9 becomes 12.
    EXPECT_EQ(square.getHealth(), 12);
    EXPECT_EQ(square.getMoney(), 2);
    EXPECT_EQ(square.getFindPath(), FindPath::ROUNDED);
    EXPECT_EQ(square.getChildrenType(), TRIANGLE);

    const EnemyData& triangle = EnemyService::GetEnemy(TRIANGLE);
    EXPECT_EQ(triangle.health, 0);
    // Money is the exception to the zero: a record without it still yields 1.
    EXPECT_EQ(triangle.getMoney(), 1);
    EXPECT_FALSE(triangle.hasChildren());

    // The second SQUARE stays in the list; only the lookup by type passes it over.
    EXPECT_EQ(EnemyService::GetEnemies().size(), 3u);
    EXPECT_EQ(TowerService::GetTower(GUN).price, 100);
    // A tower without level entries has one level, its base. GUN, with two entries, has three.
    EXPECT_EQ(TowerService::MaxLevel(LASER), 1);
}

TEST_F(CatalogueTest, ALevelsOwnCataloguesReplaceTheDefaultOnesForThatLevelOnly) {
    LoadOwnCatalogues();
    // A type that the level's own catalogue lacks is not looked up in the default one.
    EXPECT_THAT([] { EnemyService::GetEnemy(HEXAGON); }, ThrowsText("Not found enemy HEXAGON"));
    EXPECT_THAT([] { TowerService::GetLevelPrice(SNIPER, 1); }, ThrowsText("Not found tower SNIPER"));
    // A value outside the enum has no name, so the message shows its number.
    EXPECT_THAT([] { TowerService::GetTower(TowerType{99}); }, ThrowsText("Not found tower 99"));
    // Here a missing tower answers -1, where the lookups above throw.
    EXPECT_EQ(TowerService::getDeletePercent(SNIPER), -1);
    EXPECT_EQ(TowerService::getDeletePercent(GUN), 60);

    // A level that names no catalogues brings the default ones back.
    LoadLevel(LevelText({"S.E"}));
    EXPECT_NO_THROW(EnemyService::GetEnemy(HEXAGON));
    EXPECT_NO_THROW(TowerService::GetTower(SNIPER));
}

TEST_F(CatalogueTest, ZonesAndSpritesAreOfALevelAndPricesOfLeavingIt) {
    LoadOwnCatalogues();
    // Zone and sprite belong to the level itself, while price and duration are for the step to the
    // next one. Level 2 thus has zone 1.8 and S2 from the first entry but price 300 and 6000 ms
    // from the second. Level 3 is the last, so it has no step and gives -1. Levels below 1 keep
    // the base zone, and kMinInt is included because subtracting from it, as for an index, would
    // overflow. A null sprite means that the call throws.
    const struct {
        int level;
        float zone;
        int price, durationMs;
        const char* sprite;
    } cases[] = {
        {kMinInt, 1.5f, -1, -1, nullptr}, {0, 1.5f, -1, -1, nullptr}, {1, 1.5f, 150, 3000, nullptr},
        {2, 1.8f, 300, 6000, "S2"},       {3, 2.2f, -1, -1, "S3"},    {4, -1, -1, -1, nullptr},
    };
    EXPECT_EQ(TowerService::MaxLevel(GUN), 3);
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.level);
        EXPECT_EQ(TowerService::GetTowerZone(GUN, expected.level), expected.zone);
        EXPECT_EQ(TowerService::GetLevelPrice(GUN, expected.level), expected.price);
        EXPECT_EQ(TowerService::GetLevelDurationMs(GUN, expected.level), expected.durationMs);
        const auto sprite = [&] { return TowerService::GetLevelSprite(GUN, expected.level); };
        if (expected.sprite) {
            EXPECT_EQ(sprite(), expected.sprite);
        } else {
            EXPECT_THAT(sprite, ThrowsText("Not found sprite for tower GUN"));
        }
    }
}

TEST_F(CatalogueTest, ASecondSlowDownRestartsTheFirstAndDoesNotCompound) {
    LoadOwnCatalogues();
    World& world = Game::Entities();
    const Entity enemy = world.Create();
    world.Add(enemy, EnemyInfo{.health = 7, .speed = 1.5f, .enemyType = SQUARE});
    // The enemy is already slowed to half of its real speed of 3, and 0.9 of 1 second has passed.
    world.Add(enemy, EnemySlowDownComponent{.timer = 0.9f, .realSpeed = 3, .slowDownTime = 1});

    EnemyService::SetSlowDown(2, 0.25f, enemy);

    // The factor applies to the real speed: 3 * 0.25 = 0.75. Applied to the current 1.5 it would
    // give 0.375, and slow-downs would pile up.
    EXPECT_EQ(world.Get<EnemyInfo>(enemy).speed, 0.75f);
    EXPECT_EQ(world.Get<EnemyInfo>(enemy).health, 7);
    // The timer is back at 0 and the new duration of 2 is in place, while the real speed stays 3,
    // so the enemy can get it back.
    EXPECT_THAT(world.Get<EnemySlowDownComponent>(enemy), testing::FieldsAre(0, 3, 2));
}

TEST_F(CatalogueTest, ASettingsFileIsFoundWithOrWithoutItsExtensionButNeverOutsideTheAssets) {
    AddAsset("Settings/Spare.json", "spare");
    Play();
    EXPECT_EQ(EnemyService::LoadResourceFromTextFile("Spare"), "spare");
    // The extension is taken out wherever it stands, so this name also becomes "Spare".
    EXPECT_EQ(TowerService::LoadResourceFromTextFile("Sp.jsonare.json"), "spare");
    // Taking the extension out of this name leaves "../Settings/Spare". The step upwards is
    // refused even though the path would lead back to the file added above.
    EXPECT_THROW(TowerService::LoadResourceFromTextFile("..json./Settings/Spare"), std::runtime_error);
}

TEST_F(CatalogueTest, TheShippedOnesCoverEveryType) {
    Play();
    std::set<FindPath> modes;
    for (const EnemyType type : kEnumValues<EnemyType>) modes.insert(EnemyService::GetEnemy(type).findPath);
    // A set drops repeats, so equal sizes mean that each way of finding a path is used by at least
    // one enemy.
    EXPECT_EQ(modes.size(), kEnumCount<FindPath>);

    for (const TowerType type : kEnumValues<TowerType>) {
        SCOPED_TRACE(NameOf(type));
        const TowersData& tower = TowerService::GetTower(type);
        // Stops the test here if the count differs, since both entries are indexed below.
        ASSERT_EQ(tower.level.size(), 2u);
        for (const auto& sprite : {tower.sprite, tower.level[0].sprite, tower.level[1].sprite}) {
            EXPECT_TRUE(Sprite::Load("Sprites/" + sprite)) << sprite;
        }
        EXPECT_NE(GameUnlockTresholdsService::GetTresholdOfTower(type), nullptr);
    }
}

}  // namespace
}  // namespace hexward
