/*
 * Reads every picture, sound and JSON file in the assets folder, and looks up the resources and
 * operations that the JSON names. A second test loads each level and sends enemies from each start
 * to each end in three ways of finding a path. Load picks the type for a file, and CheckNames
 * walks its fields and hands texts to CheckPath or CheckBinding. Problems surface either as
 * exceptions, which the test turns into failures, or as failed expectations on the spot, and a
 * trace adds the file's path to those in JSON.
 */
#include "campaign/Campaign.h"
#include "engine/audio/AudioClip.h"
#include "engine/data/Resources.h"
#include "engine/ecs/Bakers.h"
#include "engine/graphics/EffectRecipe.h"
#include "engine/scene/BehaviourTypes.h"
#include "engine/scene/Scenes.h"
#include "game/enemies/EnemySpawner.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "game/model/ScriptableGameUnlockTresholds.h"
#include "game/model/ScriptablePlanet.h"
#include "game/services/EnemyService.h"
#include "game/services/OfferLook.h"
#include "game/services/TowerService.h"
#include "platform/Paths.h"
#include "support/GameTest.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>

namespace hexward {
namespace {

namespace fs = std::filesystem;

using ShippedAssetsTest = GameTest;

std::vector<std::string> ResourcesOfKind(std::string_view extension) {
    const fs::path folder = AssetsFolder();
    std::vector<std::string> paths;
    for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
        // Paths come out as the rest of the program writes them, without folder or extension:
        // UI/Menu.json becomes "UI/Menu".
        if (file.extension() == extension) paths.push_back(file.lexically_relative(folder).replace_extension());
    }
    // With an empty list the loops over it would pass without having checked a single file.
    EXPECT_FALSE(paths.empty());
    return paths;
}

void CheckTowerSprites(const GameData& catalogue) {
    for (const TowersData& tower : catalogue.towers) {
        EXPECT_TRUE(TowerSprite(tower.sprite)) << tower.sprite;
        for (const Level& level : tower.level) EXPECT_TRUE(TowerSprite(level.sprite)) << level.sprite;
    }
}

// Reads the file as the game would.
void Load(const std::string& path, const Data& data) {
    // The first match wins, so the order matters. "Levels/Levels/" has to come before the wider
    // "Levels/", and the unlock thresholds are told by their field before a file under "Levels/"
    // is taken for a list of planets.
    if (path.starts_with("Levels/Levels/")) {
        EXPECT_TRUE(ScriptableLevel::Load(path)->mapImage);
    } else if (path.starts_with("Effects/Looks/")) {
        data.As<EffectRecipe>();
    } else if (path.starts_with("Entities/")) {
        Bakers::Get().Bake(data);
    } else if (data.Find("towerTresholds")) {
        data.As<ScriptableGameUnlockTresholds>();
    } else if (path.starts_with("Levels/")) {
        data.As<ScriptablePlanet>();
    } else if (!path.starts_with("Settings/")) {
        // Whatever lies outside Settings and was not matched above has to be a template. Settings
        // are told apart by a field, and those with neither `towers` nor `enemies` are not read
        // into a type here.
        Template::Load(path);
    } else if (data.Find("towers")) {
        CheckTowerSprites(data.As<GameData>());
    } else if (data.Find("enemies")) {
        data.As<EnemyContainer>();
    }
}

void CheckPath(const Data& field) {
    // Other texts with a slash in them are paths to objects of the scene.
    constexpr std::array kFolders{"Effects/", "Entities/", "Levels/",  "Planets/", "Settings/",
                                  "Sounds/",  "Sprites/",  "TileMap/", "UI/"};
    const auto path = field.As<std::string>();
    // A new top folder of assets has to be added to the list above, or the paths into it are
    // passed over as names of scene objects.
    if (std::ranges::none_of(kFolders, [&](const char* folder) { return path.starts_with(folder); })) return;
    // A path is written without its extension, so a file of any of the three kinds will do.
    for (const char* extension : {".json", ".svg", ".wav"}) {
        if (Resources::Get().Locate(path, extension)) return;
    }
    field.Fail("there is no such resource");
}

void CheckBinding(const Data& field) {
    const auto binding = field.As<std::string>();
    // The text is split at its first dot, "Menu.Open" into type and operation. Without a dot, npos
    // + 1 wraps round to 0 and the whole text serves as both names, so it is reported unless a
    // type has an operation of its own name.
    const std::size_t dot = binding.find('.');
    const BehaviourType* type = BehaviourTypes::Get().Find(binding.substr(0, dot));
    if (!type || !type->operations.contains(binding.substr(dot + 1))) field.Fail("there is no such operation");
}

// A template resolves its fields only when it is instantiated, and some are instantiated rarely.
void CheckNames(const Data& data) {
    // A text is checked and ends the walk, while lists and objects are followed to any depth.
    // Numbers and other plain values name nothing and fall through.
    if (data.IsString()) CheckPath(data);
    if (data.IsArray()) std::ranges::for_each(data.Items(), CheckNames);
    if (!data.IsObject()) return;
    for (const auto& [key, value] : data.Members()) {
        // A text under a key such as "onClick" names an operation and not a resource. Anything
        // else under such a key is walked like the other fields.
        const bool isBinding = key.starts_with("on") && value.IsString();
        isBinding ? CheckBinding(value) : CheckNames(value);
    }
}

// Several, since two of the modes choose at random.
void Send(FindPath mode, Vec3 start, std::size_t endPortal) {
    for (int i = 0; i < 10; ++i) {
        const Entity enemy = EnemySpawner::Instance->SpawnEnemy(EnemyType::TRIANGLE, start);
        EnemyInfo& info = World::Get().Get<EnemyInfo>(enemy);
        // The route is set straight after the spawn, before a step of the game can move the enemy.
        info.findPath = mode;
        info.endPortalIndex = static_cast<int>(endPortal);
        info.speed = 10;
    }
}

void CheckEveryRoute(Driver& game, FindPath mode) {
    for (const TileBasePosition& start : Game::startTiles) {
        for (std::size_t end = 0; end < Game::endTiles.size(); ++end) {
            SCOPED_TRACE(testing::Message() << NameOf(mode) << " to end portal " << end);
            // Any end portal takes an enemy that crosses it, so an empty board alone proves too little.
            bool reached = false;
            // Declared after `reached`, so it is destroyed first and the listener goes before the
            // variable that it writes to. It also keeps one route's listener from hearing the next
            // route's enemies.
            Lifetime route;
            GameEvents::enemyFinishMap.Subscribe(
                route, [&](Vec3 exit) { reached |= Vec2{exit} == Vec2{Game::endTiles[end].WordPosition}; });
            Send(mode, start.WordPosition, end);
            // Waiting for an empty board also clears it for the next route, so that no straggler
            // can be counted for the wrong portal. One of the ten at the right portal is enough
            // for the check below.
            EXPECT_TRUE(game.RunUntil([] { return World::Get().Query<EnemyInfo>().IsEmpty(); }, 30));
            EXPECT_TRUE(reached);
        }
    }
}

TEST_F(ShippedAssetsTest, EveryFileLoadsAndEverythingThatItNamesExists) {
    Play();
    for (const std::string& path : ResourcesOfKind(".svg")) EXPECT_TRUE(Sprite::Load(path)) << path;
    for (const std::string& path : ResourcesOfKind(".wav")) {
        // A clip is read from a field, so the path is put in quotes to make a JSON text of one
        // string.
        EXPECT_NO_THROW(Data::FromText('"' + path + '"', path).As<std::shared_ptr<const AudioClip>>());
    }
    for (const std::string& path : ResourcesOfKind(".json")) {
        SCOPED_TRACE(path);
        const Data data = Resources::Get().LoadData(path);
        EXPECT_NO_THROW(Load(path, data));
        EXPECT_NO_THROW(CheckNames(data));
    }
}

TEST_F(ShippedAssetsTest, EveryLevelIsItsOwnAndLeadsEveryEnemyFromEachStartToEachEnd) {
    options.fps = 20;
    Play();
    std::set<std::string> identifiers, names, pictures;
    for (const LevelPtr& level : AllLevels()) {
        SCOPED_TRACE(level->path);
        // Inserting into a set reports false for a repeat, so a level copied from another without
        // a new identifier, name and picture fails here.
        EXPECT_TRUE(identifiers.insert(level->uuid).second);
        EXPECT_TRUE(names.insert(level->levelName).second);
        EXPECT_TRUE(pictures.emplace(level->mapImage.Path()).second);

        // The life is raised on a copy, which leaves the shared level as it was. With the shipped
        // life, the enemies that get through could lose the level before all the routes are tried.
        const auto endless = std::make_shared<ScriptableLevel>(*level);
        endless->life = kMaxInt;
        Game::levelDTO = endless;
        Scenes::Get().Load("Level");
        Play().Step();
        ASSERT_TRUE(Play().RunUntil([] { return GameEvents::isGameLoaded.Value(); }, 30));
        for (const FindPath mode : {FindPath::SHORTEST, FindPath::ROUNDED, FindPath::RANDOM}) {
            CheckEveryRoute(Play(), mode);
        }
        // An odd lowest row would be left out of the cost maps.
        const auto isWalkable = [](const TileMap& tile) { return tile.tileName != TileName::kWall; };
        // The search runs from the back, which takes the tiles to be listed with the lowest row
        // last.
        EXPECT_EQ(std::find_if(level->map.tiles.rbegin(), level->map.tiles.rend(), isWalkable)->position.y % 2, 0);
    }
}

}  // namespace
}  // namespace hexward
