#include "engine/core/Clock.h"
#include "engine/scene/HexMap.h"
#include "engine/scene/Scenes.h"
#include "game/app/Bootstrap.h"
#include "game/board/PortalController.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "game/model/LevelTemplate.h"
#include "platform/Paths.h"
#include "support/GameTest.h"
#include "support/LevelText.h"
#include "support/TempFolder.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace hexward {
namespace {

using testing::ElementsAre;

std::string TileAt(Ref<HexMap> map, Cell cell) {
    const Tile* tile = map->GetTile(cell);
    return tile ? tile->name : "";
}

std::vector<Cell> CellsOf(const std::vector<TileBasePosition>& tiles) {
    std::vector<Cell> cells;
    for (const TileBasePosition& tile : tiles) cells.emplace_back(tile.CellPosition);
    return cells;
}

class BootstrapTest : public GameTest {
protected:
    // Stops after the scene's first frame.
    void Enter(std::string_view level) {
        AddAsset("Chosen.json", level);
        Play();
        Game::levelDTO = ScriptableLevel::Load("Chosen");
        Switch("Level");
    }

    // With `file` holding `contents`, the level is refused with one error that holds `error`, and the menu comes.
    void ExpectLevelRefused(const std::string& file, const std::string& contents, const std::string& error) {
        const TempFolder assets;
        assets.Write(file, contents);
        options.assets = assets.Path();
        log.ExpectError(error);
        Play();
        Switch("Level");
        // Past the portals, which the templates wait for.
        Play().Wait(2);
        EXPECT_EQ(State().scene, "Menu");
        EXPECT_EQ(State().errors, 1);
        Quit();
    }

    void Switch(const std::string& scene) {
        Scenes::Get().Load(scene);
        Play().Step();
    }

    // Starts the game beside assets that hold that file, expecting that error, and enters the level scene.
    void EnterBeside(const TempFolder& assets, const std::string& file, const std::string& contents,
                     const std::string& error) {
        assets.Write(file, contents);
        options.assets = assets.Path();
        log.ExpectError(error);
        Play();
        Switch("Level");
    }

    bool AwaitLoaded() {
        return Play().RunUntil([] { return GameEvents::isGameLoaded.Value(); }, 5);
    }

    void ExpectRefused(std::string_view level, const std::string& error) {
        SCOPED_TRACE(error);
        Play().Level("Levels/Levels/Default_Level");
        AddAsset("Bad.json", level);
        const std::size_t before = log.Errors().size();
        log.ExpectError(error);
        EXPECT_THROW(Play().Level("Bad"), PlaytestError);
        Play().Wait(0.5);
        EXPECT_EQ(log.Errors().size(), before + 1);
        EXPECT_EQ(State().scene, "Menu");
        EXPECT_FALSE(Game::isGameScene);
        EXPECT_EQ(Game::levelDTO, nullptr);
    }
};

TEST_F(BootstrapTest, TheBoardComesAtOnceAndThePortalsWithTheirBeams) {
    Enter(LevelText({"#.>E", "....", "E+.S"}));
    const Game::TimeMapHierarchy& maps = Game::tileMap;
    EXPECT_EQ(TileAt(maps.walls, {0, 2}), "wall");
    EXPECT_EQ(TileAt(maps.game, {0, 2}), "");
    EXPECT_EQ(TileAt(maps.speeds, {2, 2}), "speed_walk");
    EXPECT_EQ(TileAt(maps.healths, {1, 0}), "health_walk");
    EXPECT_EQ(TileAt(maps.game, {1, 0}), "special_walk");
    EXPECT_EQ(TileAt(maps.game, {3, 0}), "empty_walk");
    EXPECT_EQ(TileAt(maps.start, {3, 0}), "");
    EXPECT_TRUE(GameEvents::isTileMapGameGenerated.Value());
    EXPECT_FALSE(GameEvents::isGameLoaded.Value() || maps.isTileMapLoaded);

    std::vector<std::size_t> published;
    Lifetime watching;
    GameEvents::tileMap.Subscribe(watching, [&](const CostMaps& costs) { published.push_back(costs.size()); });
    ASSERT_TRUE(AwaitLoaded());
    EXPECT_TRUE(maps.isTileMapLoaded);
    EXPECT_THAT(CellsOf(Game::startTiles), ElementsAre(Cell(3, 0)));
    EXPECT_THAT(CellsOf(Game::endTiles), ElementsAre(Cell(0, 0), Cell(3, 2)));

    int finished = 0;
    SceneObjectAt("end_portal").Get<PortalController>().onFinish.Subscribe(watching, [&](Empty) { ++finished; });
    Play().Wait(2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Scenes::Get().Root().Find("end_portal"), nullptr);
    EXPECT_THAT(published, ElementsAre(2));
}

TEST_F(BootstrapTest, ALevelLeftWhileItsPortalsOpenLeavesNothingForTheNext) {
    // The end portals are late, so that the level can be left between two beams.
    AddAsset("Effects/Looks/end_portal.json", R"({"emitters": [], "events": [
        {"name": "a", "time": 0.1}, {"name": "b", "time": 2}, {"name": "c", "time": 3}]})");
    for (const double seconds : {0.1, 0.5, 1.5}) {
        SCOPED_TRACE(seconds);
        Enter(LevelText({"S...E", "S...E"}));
        Play().Wait(seconds);
        Enter(LevelText({"#S.E."}));
        ASSERT_TRUE(AwaitLoaded());
        EXPECT_THAT(CellsOf(Game::startTiles), ElementsAre(Cell(1, 0)));
        EXPECT_THAT(CellsOf(Game::endTiles), ElementsAre(Cell(3, 0)));
    }
}

TEST_F(BootstrapTest, WithNoLevelChosenTheDefaultOneIsPlayedAndLeavingEndsItsPause) {
    Play();
    Switch("Level");
    ASSERT_TRUE(AwaitLoaded());
    EXPECT_EQ(Game::CurrentLevel().path, "Levels/Levels/Default_Level");
    EXPECT_TRUE(Game::isGameScene);

    Clock::Get().timeScale = 0;
    Switch("Menu");
    EXPECT_EQ(Clock::Get().timeScale, 1);
    EXPECT_FALSE(Game::isGameScene || GameEvents::isGameLoaded.Value());
}

TEST_F(BootstrapTest, AMalformedLevelGivesOneErrorAndTheMenu) {
    const auto with = [](std::string_view member) { return LevelText({"S.E"}, member); };
    const auto withEntry = [&with](std::string_view entry) {
        return with(fmt::format(R"("waves": {{"context": [{{"enemyCounts": [{}]}}]}})", entry));
    };
    const std::pair<std::string, std::string> cases[] = {
        {R"({"uuid": "te)", "parse error"},
        {with(R"("uuid": "MUTE")"), "uuid"},
        {with(R"("uuid": "PlayerData")"), "uuid"},
        {with(R"("life": 0)"), "life"},
        // A member that is null is one that is missing.
        {with(R"("startMoney": null)"), R"("startMoney" is missing)"},
        {with(R"("startMoney": "lots")"), "startMoney"},
        // The lists offer a level by its name.
        {with(R"("levelName": null)"), R"("levelName" is missing)"},
        {with(R"("levelName": "")"), "levelName: expected a text that is not empty"},
        // One that sends no enemy would be won as soon as its waves run out.
        {with(R"("waves": null)"), R"("waves" is missing)"},
        {with(R"("waves": {})"), R"(waves: "context" is missing)"},
        {with(R"("waves": {"context": []})"), "waves.context: no wave sends an enemy"},
        {with(R"("waves": {"context": [{"freeSeconds": 5}, {"enemyCounts": []}]})"),
         "waves.context: no wave sends an enemy"},
        {withEntry(R"({"enemy": "SQUARE", "count": 0})"), "waves.context: no wave sends an enemy"},
        {with(R"("towersConfig": "../Settings/TowerSettings")"), "towersConfig: the path leads out"},
        {with(R"("enemiesConfig": "Missing")"), "enemiesConfig: there is no asset"},
        {with(R"("map": {"origin": [0, 2147483647], "rows": ["S", "E"]})"), "map.origin[1]"},
        {LevelText({"S.E", "..x"}), "map.rows[1]: character 3"},
        {LevelText({"SE" + std::string(95, '.')}), "map.rows[0]: expected at most 96 cells"},
        {LevelText(std::vector<std::string>(97, "S.E")), "map.rows: expected at most 96 rows"},
        {LevelText({"..E"}), "map.rows: there is no start"},
        {LevelText({"S.."}), "map.rows: there is no end"},
        {LevelText({"S.E.E"}), "map.rows: the start portal at (0, 0) cannot reach"},
        {withEntry(R"({"enemy": "CIRCLE"})"), "waves.context[0].enemyCounts[0].enemy"},
        {withEntry(R"({"count": 2000000000})"), "waves.context[0].enemyCounts[0].count"},
        {withEntry(R"({"durationSeconds": -1})"), "waves.context[0].enemyCounts[0].durationSeconds"},
        // No wait of a level is longer than a day.
        {withEntry(R"({"delaySeconds": 86401})"), "waves.context[0].enemyCounts[0].delaySeconds"},
        {with(R"("waves": {"context": [{"freeSeconds": 86401}]})"), "waves.context[0].freeSeconds"},
        {LevelText({"S", ".................", "EEEEEEEEEEEEEEEEE"}), "map.rows: expected at most 16 portals"},
    };
    for (const auto& [level, error] : cases) ExpectRefused(level, "Bad.json: " + error);
}

TEST_F(BootstrapTest, AMalformedCatalogueGivesOneErrorAndTheMenu) {
    const std::pair<std::string, std::string> cases[] = {
        // Told by the level's field as well, since the level may name a file of another kind.
        {R"({"enemies": [)", "Bad.json: enemiesConfig: what it names is refused: Own.json: parse error"},
        {R"({"enemies": [{"type": "SQUARE", "findPath": "LONGEST", "speed": 1}]})", "Own.json: enemies[0].findPath"},
        {R"({"enemies": [{"type": "SQUARE", "health": 5, "speed": 1}]})",
         R"(Own.json: enemies[0]: "findPath" is missing)"},
        {R"({"towers": []})", R"(Own.json: "enemies" is missing)"},
        {R"({"enemies": []})", "Own.json: enemies: expected a list that is not empty"},
        // It would walk away from its path, and off the board.
        {R"({"enemies": [{"type": "SQUARE", "findPath": "RANDOM", "speed": -1}]})", "Own.json: enemies[0].speed"},
        {R"({"enemies": [{"type": "SQUARE", "findPath": "RANDOM", "speed": 1, "score": -1}]})",
         "Own.json: enemies[0].score"},
        {R"({"enemies": [{"type": "SQUARE", "findPath": "RANDOM", "speed": 1, "child": "HEXAGON"}]})",
         "Own.json: enemies[0].child: Not found enemy"},
        {R"({"enemies": [{"type": "SQUARE", "findPath": "RANDOM", "speed": 1, "health": 5, "child": "HEXAGON"},
                         {"type": "HEXAGON", "findPath": "RANDOM", "speed": 1, "health": 0.9, "child": "HEXAGON"}]})",
         "Own.json: enemies[0].child: the children come round in a circle"},
        // Each kill would bring on another, and no wave could be cleared.
        {R"({"enemies": [{"type": "SQUARE", "findPath": "RANDOM", "speed": 1, "health": 5, "child": "SQUARE"}]})",
         "Own.json: enemies[0].child: the children come round in a circle"},
        {R"({"enemies": [{"type": "HEXAGON", "findPath": "RANDOM", "speed": 1}]})",
         "Bad.json: waves.context[0].enemyCounts[0].enemy: Not found enemy SQUARE in Own.json"},
        // With no tower in its bar the level could not be played.
        {R"({"enemies": [{"type": "SQUARE", "findPath": "RANDOM", "speed": 1}]})",
         R"(Bad.json: towersConfig: what it names is refused: Own.json: "towers" is missing)"},
        {R"({"enemies": [{"type": "SQUARE", "findPath": "RANDOM", "speed": 1}], "towers": []})",
         "Own.json: towers: expected a list that is not empty"},
        {R"({"enemies": [{"type": "SQUARE", "findPath": "RANDOM", "speed": 1}], "towers": [{"type": "GUN", "price": -5}]})",
         "Own.json: towers[0].price"},
        {R"({"enemies": [{"type": "SQUARE", "findPath": "RANDOM", "speed": 1}],
             "towers": [{"type": "GUN", "sprite": "GUN_1", "level": [{"sprite": "../../x"}]}]})",
         "Own.json: towers[0].level[0].sprite"},
        {R"({"enemies": [{"type": "SQUARE", "findPath": "RANDOM", "speed": 1}],
             "towers": [{"type": "GUN", "sprite": "GUN_1", "level": [{"sprite": "GUN_2", "durationMs": 86400001}]}]})",
         "Own.json: towers[0].level[0].durationMs: expected a number from 0 to 86400000"},
        // The bar would offer a blank button.
        {R"({"enemies": [{"type": "SQUARE", "findPath": "RANDOM", "speed": 1}], "towers": [{"type": "GUN"}]})",
         R"(Own.json: towers[0]: "sprite" is missing)"},
        {R"({"enemies": [{"type": "SQUARE", "findPath": "RANDOM", "speed": 1}], "towers": [{"type": "GUN", "sprite": ""}]})",
         "Own.json: towers[0].sprite: there is no asset Sprites/.svg"},
        // An upgraded tower would stay hidden.
        {R"({"enemies": [{"type": "SQUARE", "findPath": "RANDOM", "speed": 1}],
             "towers": [{"type": "GUN", "sprite": "GUN_1", "level": [{"sprite": "GUN_2"}, {"sprite": "GUN_9"}]}]})",
         "Own.json: towers[0].level[1].sprite: there is no asset Sprites/GUN_9.svg"},
        {R"({"enemies": [{"type": "SQUARE", "findPath": "RANDOM", "speed": 1}],
             "towers": [{"type": "GUN", "sprite": "GUN_1", "level": [{}]}]})",
         R"(Own.json: towers[0].level[0]: "sprite" is missing)"},
    };
    const std::string level = LevelText({"S.E"}, R"("enemiesConfig": "Own", "towersConfig": "Own",
        "waves": {"context": [{"enemyCounts": [{"enemy": "SQUARE", "count": 1}]}]})");
    for (const auto& [catalogue, error] : cases) {
        AddAsset("Own.json", catalogue);
        ExpectRefused(level, error);
    }
}

TEST_F(BootstrapTest, AFaultInTheLevelSceneItsTemplatesOrAPortalAlsoLeadsBackToTheMenu) {
    struct Case {
        std::string file, contents, error;
    };
    const Case cases[] = {
        {"Level/Spawner.json", R"({"EnemySpawner": {"spriteMaterial": {"color": "green"}}})", "Level/Spawner.json"},
        {"Effects/end_portal.json", R"({"PortalController": {}})", "Effects/end_portal.json"},
        // The look of a weapon's effect is first needed at its first shot, which may come late in the level.
        {"Effects/Looks/bolt.json", "[]", "Effects/Looks/bolt.json: expected an object"},
        {"Effects/Looks/hit.json", R"({"emitters": [{"size": "Power"}]})", "Effects/Looks/hit.json: emitters[0].size"},
        // Else an upgrade would leave its tower hidden.
        {"Effects/Looks/upgrade_tower.json", R"({"emitters": {}})", "Effects/Looks/upgrade_tower.json: emitters"},
        {"Effects/Looks/tower_selected.json", "[]", "Effects/Looks/tower_selected.json"},
        // A portal opens through the three events of its look, and the level begins once all have opened.
        {"Effects/Looks/start_portal.json",
         R"({"events": [{"name": "sound", "time": 0.1}, {"name": "beam", "time": 1}]})",
         "Effects/Looks/start_portal.json: events: a portal needs 3 events"},
        {"Effects/Looks/end_portal.json", "{}", "Effects/Looks/end_portal.json: a portal needs 3 events"},
        {"Effects/Looks/end_portal.json",
         R"({"parameters": {"Slow": 3600}, "events": [{"name": "a", "time": 0}, {"name": "b", "time": 0},
                                                      {"name": "end", "time": "Slow + 1"}]})",
         "Effects/Looks/end_portal.json: events[2].time: expected a time of at most 3600 seconds"},
        // Else every enemy that it should send, or every shot, would fail.
        {"Level/Templates.json", R"({"name": "Templates"})", "no entity template is baked for TRIANGLE"},
    };
    for (const auto& [file, contents, error] : cases) {
        SCOPED_TRACE(file);
        ExpectLevelRefused(file, contents, error);
    }
}

// The shipped file, with one text in it changed.
std::string ShippedWith(const std::string& file, const std::string& was, const std::string& now) {
    std::ostringstream text;
    text << std::ifstream(AssetsFolder() + "/" + file).rdbuf();
    std::string changed = text.str();
    const std::size_t at = changed.find(was);
    if (at == std::string::npos) throw std::logic_error(file + " holds no " + was);
    return changed.replace(at, was.size(), now);
}

// The shipped file, with one member taken out.
std::string ShippedWithout(const std::string& file, const std::string& member) {
    auto json = nlohmann::json::parse(std::ifstream(AssetsFolder() + "/" + file));
    const nlohmann::json::json_pointer place(member);
    json[place.parent_pointer()].erase(place.back());
    return json.dump();
}

// The shipped file, with the list at `member` made `times` as long by repeating its elements.
std::string ShippedLengthened(const std::string& file, const std::string& member, std::size_t times) {
    auto json = nlohmann::json::parse(std::ifstream(AssetsFolder() + "/" + file));
    auto& list = json[nlohmann::json::json_pointer(member)];
    const nlohmann::json once = list;
    for (std::size_t made = 1; made < times; ++made) list.insert(list.end(), once.begin(), once.end());
    return json.dump();
}

// The shipped file, with the list at `member` emptied.
std::string ShippedEmptied(const std::string& file, const std::string& member) {
    auto json = nlohmann::json::parse(std::ifstream(AssetsFolder() + "/" + file));
    json[nlohmann::json::json_pointer(member)] = nlohmann::json::array();
    return json.dump();
}

// What the level asks of its parts as it plays, found missing as it loads.
TEST_F(BootstrapTest, APartThatTheLevelNeedsIsToldByItsFileWhenItIsLeftOutOrOfAnotherKind) {
    const struct {
        std::string file, contents, error;
    } cases[] = {
        // No wave would come.
        {"Level/Spawner.json", R"({"name": "Spawner"})",
         "Level/Hud/TowerBar.json: children[0].Button.onClick: there is no EnemySpawner to call (it was looked for in "
         "what "
         "Scenes/Level.json and Level/View.json and Level/Grid.json and Level/Templates.json and Level/Controller.json "
         "and "
         "Level/Spawner.json"},
        // The level would begin with no lives and no money, and never end.
        {"Level/Hud/Header.json", R"({"name": "Header", "HeaderController": {}})",
         R"(Level/Hud/Header.json: there is no object "Lives", which the game needs)"},
        // A scene in place of a part of the level would draw the menu over it.
        {"Scenes/Level.json", ShippedWith("Scenes/Level.json", "Level/Effects", "Scenes/Menu"),
         R"(Scenes/Level.json: there is no object "Effects", which the game needs)"},
        // No wave could be started, nor a tower chosen beyond the bar.
        {"Level/Hud/TowerBar.json", ShippedWithout("Level/Hud/TowerBar.json", "/children/0/Button/onClick"),
         "no button calls EnemySpawner.OnStartGame, which the player needs (it is made from Level/Hud/Dock.json and "
         "Level/Hud/TowerBar.json"},
        {"Level/Hud/TowerBar.json", ShippedWithout("Level/Hud/TowerBar.json", "/children/3/Button"),
         "no button calls MainMenuController.OnMoreTowers, which the player needs (it is made from "
         "Level/Hud/Dock.json and Level/Hud/TowerBar.json"},
        // No upgrade could show its progress.
        {"Level/Hud/TowerPanel.json", ShippedWithout("Level/Hud/TowerPanel.json", "/children/3/TowerLoaderManager"),
         "Level/Hud/TowerPanel.json: children[3]: lacks TowerLoaderManager, which the game needs"},
        // A weapon's effect would never be seen, and its tower could not fire.
        {"Level/Effects.json", ShippedWith("Level/Effects.json", R"("bolt": "Effects/bolt",)", ""),
         R"(Level/Effects.json: FXManager: "bolt" is missing)"},
        // A reference to a file of another kind is told by the field that points to it, and by the file.
        {"Scenes/Level.json", ShippedWith("Scenes/Level.json", "Level/Effects", "Entities/Towers/GUN"),
         "Scenes/Level.json: children[5].template: what it names is refused: Entities/Towers/GUN.json: "
         "TagTowerAuthoring: unknown behaviour or setting"},
        {"Effects/death.json", ShippedWith("Effects/death.json", "Effects/Looks/death", "Settings/FirestormEnemies"),
         "Effects/death.json: VisualEffect.effect: what it names is refused: Settings/FirestormEnemies.json: enemies: "
         "unknown field"},
        // Each copy that the level makes of it is asked for what it shows.
        {"Level/Effects.json",
         ShippedWith("Level/Effects.json", R"("effect": "Effects/hit")", R"("effect": "UI/PanelSettings")"),
         "Level/Effects.json: FXManager.effects[0].effect: what it names lacks BaseEffectInfo, which the game needs "
         "(it is made from UI/PanelSettings.json)"},
        {"Level/Templates.json",
         ShippedWith("Level/Templates.json", R"("Prefab": "Entities/Enemies/TRIANGLE")",
                     R"("Prefab": "Entities/Towers/GUN")"),
         "Level/Templates.json: children[0].BakedEntities.entities[0].PrefabComponentAuthoring.Prefab: the TRIANGLE "
         "template that it names is refused: Entities/Towers/GUN.json: lacks TagEnemyAuthoring, which every enemy "
         "needs"},
        {"Level/Templates.json", R"({"name": "Templates"})",
         "no entity template is baked for TRIANGLE (it is made from Level/Templates.json"},
        // A tower carried from the bar would show nothing and stand nowhere.
        {"--Mouse ZONE--.json", ShippedWithout("--Mouse ZONE--.json", "/MouseZoneController"),
         "--Mouse ZONE--.json: lacks MouseZoneController, which the game needs"},
        // So long that the level would take many seconds to load, and play at a crawl.
        {"Level/Effects.json", ShippedLengthened("Level/Effects.json", "/FXManager/effects", 17),
         "Level/Effects.json: FXManager.effects: expected a list of at most 100 elements"},
        {"Level/Templates.json", ShippedLengthened("Level/Templates.json", "/children/0/BakedEntities/entities", 91),
         "Level/Templates.json: children[0].BakedEntities.entities: expected a list of at most 1000 elements"},
        // The tower bought as a Gun would be a Cannon.
        {"Entities/Towers/GUN.json",
         ShippedWith("Entities/Towers/GUN.json", R"("GUN", "level")", R"("CANNON", "level")"),
         "Entities/Towers/GUN.json: TowerInfoAuthoring.towerType: expected GUN"},
    };
    for (const auto& [file, contents, error] : cases) {
        SCOPED_TRACE(file);
        ExpectLevelRefused(file, contents, error);
    }
}

// A named effect is only looked for when it is shown, and one that the list lacks is not shown: the level plays on.
TEST_F(BootstrapTest, AnEffectThatTheListLacksIsToldOnceAndTheLevelPlaysOnWithoutIt) {
    const struct {
        std::string contents, error;
    } cases[] = {
        {ShippedWith("Level/Effects.json", R"({"effectName": "hit", "effect": "Effects/hit", "count": 64},)", ""),
         R"(Level/Effects.json: FXManager.effects: there is no effect "hit", which the game shows)"},
        {ShippedEmptied("Level/Effects.json", "/FXManager/effects"),
         R"(Level/Effects.json: FXManager.effects: there is no effect "hit" or "death" or "muzzle_sniper" or )"
         R"("hit_enemy_electric_explosion" or "life" or "enemy_title_health", which the game shows)"},
    };
    for (const auto& [contents, error] : cases) {
        SCOPED_TRACE(error);
        const TempFolder assets;
        assets.Write("Level/Effects.json", contents);
        options.assets = assets.Path();
        log.ExpectError(error);
        Play().Level("Levels/Levels/Default_Level");
        Run("build LASER 3 10\n build GUN 6 9\n start\n wait 40");
        EXPECT_EQ(State().scene, "Level");
        EXPECT_EQ(State().errors, 1);
        int damage = 0;
        for (const TowerState& tower : State().towers) damage += tower.totalDamage;
        EXPECT_GT(damage, 0);
        Quit();
    }
}

// As errors name it, such as "children[0].Button.onClick".
std::string FieldName(const nlohmann::json& file, const nlohmann::json::json_pointer& field) {
    std::string name;
    nlohmann::json::json_pointer at;
    std::istringstream steps(field.to_string().substr(1));
    for (std::string step; std::getline(steps, step, '/');) {
        name += file[at].is_array() ? "[" + step + "]" : (name.empty() ? "" : ".") + step;
        at /= step;
    }
    return name;
}

// Every field of the level's own files that names one of their objects, as "/GameController/meshDeform".
std::vector<nlohmann::json::json_pointer> ObjectNames(const nlohmann::json& file) {
    std::set<std::string> names;
    const auto collect = [&](const auto& self, const nlohmann::json& object) -> void {
        if (!object.is_object()) return;
        if (object.contains("name") && object["name"].is_string()) names.insert(object["name"]);
        if (object.contains("children")) {
            for (const auto& child : object["children"]) self(self, child);
        }
    };
    collect(collect, file);
    std::vector<nlohmann::json::json_pointer> fields;
    const auto visit = [&](const auto& self, const nlohmann::json& object, const nlohmann::json::json_pointer& at) {
        if (!object.is_object()) return;
        for (const auto& [key, value] : object.items()) {
            if (key == "children") {
                for (std::size_t i = 0; i < value.size(); ++i) self(self, value[i], at / key / i);
            } else if (value.is_object() && std::isupper(static_cast<unsigned char>(key.front()))) {
                for (const auto& [field, named] : value.items()) {
                    if (!named.is_string() || field == "text") continue;
                    const std::string path = named;
                    const std::string last = path.substr(path.rfind('/') + 1);
                    if (path == "." || path == ".." || names.contains(last)) fields.push_back(at / key / field);
                }
            }
        }
    };
    visit(visit, file, nlohmann::json::json_pointer());
    return fields;
}

// A field of the level's files that names an object, left empty, would lead to the top of the level: what it hides or
// moves would be the whole level. Each one is told by its file and field as the level loads, and the player is back in
// the menu.
TEST_F(BootstrapTest, AnObjectNamedByAnEmptyTextIsToldByItsFileAndField) {
    const std::string shipped = AssetsFolder();
    int tried = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(shipped + "/Level")) {
        if (entry.path().extension() != ".json") continue;
        const std::string file = entry.path().lexically_relative(shipped).generic_string();
        const auto json = nlohmann::json::parse(std::ifstream(entry.path()));
        for (const auto& field : ObjectNames(json)) {
            SCOPED_TRACE(file + field.to_string());
            nlohmann::json damaged = json;
            damaged[field] = "";
            ExpectLevelRefused(file, damaged.dump(),
                               fmt::format("{}: {}: expected the path of an object", file, FieldName(json, field)));
            ++tried;
        }
    }
    EXPECT_GT(tried, 10);
}

// Whatever the level makes later from a template that code names, it reads through before its first frame is played.
TEST_F(BootstrapTest, EveryTemplateThatTheLevelMakesLaterIsReadThroughAsItLoads) {
    for (const LevelTemplate* made : LevelTemplate::All()) {
        const std::string file = std::string(made->Path()) + ".json";
        SCOPED_TRACE(file);
        for (const char* contents : {"{", R"({"Porbe": {}})"}) {
            const TempFolder assets;
            EnterBeside(assets, file, contents, file);
            Play().Step();
            EXPECT_EQ(State().scene, "Menu");
            EXPECT_EQ(State().errors, 1);
            Quit();
        }
    }
}

}  // namespace
}  // namespace hexward
