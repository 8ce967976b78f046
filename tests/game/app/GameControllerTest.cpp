/*
 * Plays small levels through the events and commands that a player's actions lead to, and checks
 * what follows for money, path costs, dialogs and scenes. The fixture loads a two-row board, on
 * which each test places towers by setting a tile and then publishing the click. What happens is
 * read back from the entity world, the shared game state or the events published meanwhile.
 */
#include "engine/ecs/World.h"
#include "engine/physics/Bodies.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/HexMap.h"
#include "engine/scene/Scenes.h"
#include "game/board/Utils.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "game/services/TowerService.h"
#include "support/GameTest.h"
#include "support/LevelText.h"

namespace hexward {
namespace {

using testing::ElementsAre;

class GameControllerTest : public GameTest {
protected:
    GameControllerTest() { LoadLevel(LevelText({".....", "S...E"})); }

    // As the cursor does it.
    static Entity Place(TowerType type, Cell cell) {
        Utils::CreateTitle(*Game::tileMap.game, {cell, "tower"});
        GameEvents::mouseClickChooseTile.Publish({type, HexMap::CellToWorld(cell)});
        // A click that made no tower ends the test here, through the empty optional.
        return TowerAt(cell).value().entity;
    }

    template <class T>
    void Record(Subject<T>& subject, const char* name) {
        // Captures the pointer and not the text, so the name must outlive the subscription, as a
        // literal does.
        subject.Subscribe(listening, [this, name](const T&) { events.emplace_back(name); });
    }

    std::vector<std::string> events;
};

TEST_F(GameControllerTest, APlacementPaysForATowerWithAZoneOfItsOwn) {
    Record(GameEvents::tileMap, "tileMap");
    Record(GameEvents::addMoney, "addMoney");
    Record(GameEvents::changeZone, "changeZone");
    Record(GameEvents::selectTower, "selectTower");
    Record(GameEvents::createTower, "createTower");
    // Drops whatever came while subscribing, so that the list holds the events of one placement.
    events.clear();

    const Entity first = Place(TowerType::CANNON, {1, 0});
    EXPECT_THAT(events, ElementsAre("tileMap", "addMoney", "changeZone", "selectTower", "createTower"));

    World& world = Game::Entities();
    const TowersData& cannon = TowerService::GetTower(TowerType::CANNON);
    EXPECT_EQ(Game::money, 1000 - cannon.price);
    EXPECT_EQ(world.Get<TowerInfo>(first).moneyValue, cannon.price);
    const auto zone = world.Get<Collider>(first).shape;
    EXPECT_THAT(*zone, testing::FieldsAre(cannon.zoneRadius, CollisionFilter{Game::Towers, Game::Enemies}, false));
    // Both cannons have equal zones, so this compares the handles: a shared zone would be equal
    // here.
    EXPECT_NE(world.Get<Collider>(Place(TowerType::CANNON, {2, 0})).shape, zone);
}

TEST_F(GameControllerTest, TheWayLengthensWithATowerAndShortensWithItsSale) {
    int steps = 0;
    GameEvents::tileMap.Subscribe(listening, [&steps](const CostMaps& maps) { steps = maps[0].At(0, 0).endCost; });
    Place(TowerType::GUN, {2, 0});
    // The straight way from (0, 0) to (4, 0) takes 4 steps; with (2, 0) blocked it bends through
    // the upper row and takes 5.
    EXPECT_EQ(steps, 5);
    Play().Sell({2, 0});
    EXPECT_EQ(steps, 4);
}

TEST_F(GameControllerTest, EscapeOpensOnePauseDialogThatRestartsOrLeaves) {
    Place(TowerType::GUN, {2, 0});
    Run("key escape\n wait 1");
    EXPECT_THAT(State().dialogs, ElementsAre("STOP_GAME"));

    Run("tap Restart\n wait 3");
    EXPECT_EQ(State().scene, "Level");
    EXPECT_TRUE(State().towers.empty());
    // The tower's tile must go as well as its entity, or the cell would stay taken.
    EXPECT_EQ(Game::tileMap.game->GetTile({2, 0})->name, TileName::kEmpty);

    Run("key escape\n tap Exit\n wait 2");
    EXPECT_EQ(State().scene, "Menu");
}

TEST_F(GameControllerTest, TheBackgroundRipplesOnlyWhenTheSettingIsOn) {
    EXPECT_FALSE(SceneObjectAt("View/Camera/Mesh").IsActive());
    Preferences::Get().SetInt("MESH_DEFORM", 1);
    LoadLevel(LevelText({"S.E"}));
    EXPECT_TRUE(SceneObjectAt("View/Camera/Mesh").IsActive());
}

}  // namespace
}  // namespace hexward
