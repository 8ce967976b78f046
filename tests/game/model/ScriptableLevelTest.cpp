/*
 * Reads maps, waves, planets and catalogues from short JSON texts and checks both the values that
 * come out and the messages of the errors that are thrown or logged. The plain tests only parse,
 * while those on PlanetTest start the game first, because their lists name level files that are
 * added as assets. A broken entry costs a planet just that entry, but a list that is empty or too
 * long is refused as a whole.
 */
#include "engine/data/Data.h"
#include "engine/scene/Template.h"
#include "game/model/ScriptablePlanet.h"
#include "game/model/ScriptableWaves.h"
#include "game/services/EnemyData.h"
#include "game/services/TowersData.h"
#include "support/GameTest.h"
#include "support/LevelText.h"

#include <functional>
#include <map>

namespace hexward {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// The name given to the text matters: refusals begin with it, which is why the tests below look
// for "test.json: levels: ...".
template <class T>
T Read(std::string_view json) {
    return Data::FromText(json, "test.json").As<T>();
}

TEST(ScriptableMap, RowsRunDownToTheOrigin) {
    // The last row lies on the origin's y and the first one highest, so three rows from y 2 put "E
    // +" at 2 + 3 - 1 = 4. Columns count up from x -1. The space makes no tile but still takes its
    // column, so "+" lands on x 1.
    const auto map = Read<ScriptableMap>(R"({"origin": [-1, 2], "rows": ["E +", "#", ".>S"]})");
    EXPECT_THAT(map.tiles, ElementsAre(FieldsAre(Cell(-1, 4), "stop_walk", TileType::PORTAL_END),
                                       FieldsAre(Cell(1, 4), "health_walk", TileType::HEALTH),
                                       FieldsAre(Cell(-1, 3), "wall", TileType::BACKGROUND),
                                       FieldsAre(Cell(-1, 2), "empty_walk", TileType::WALK),
                                       FieldsAre(Cell(0, 2), "speed_walk", TileType::SPEED),
                                       FieldsAre(Cell(1, 2), "start_walk", TileType::PORTAL_START)));
}

TEST(Wave, LastsUntilItsLastEntryIsOver) {
    const auto wave = Read<Wave>(R"({"enemyCounts": [
        {"count": 10, "durationSeconds": 20}, {"count": 5, "durationSeconds": 4, "delaySeconds": 30}, {"count": 7}]})");
    // The entries end at 0 + 20 and 30 + 4 seconds, and the third gives no times, so the latest
    // end is 34. The delay counts towards an entry's end.
    EXPECT_EQ(wave.MaxDuration(), 34);
    // 4 seconds shared by 5 enemies make 0.8 seconds for each.
    EXPECT_EQ(wave.enemyCounts[1].SpownInterval(), 0.8f);
    // 7 is the count of the last entry, not the sum of all three, which would be 22.
    EXPECT_EQ(wave.EnemyCount(), 7);
    EXPECT_EQ(Wave{}.MaxDuration(), 0);
}

using PlanetTest = GameTest;

TEST_F(PlanetTest, ABadLevelDoesNotTakeTheOthersWithIt) {
    AddAsset("Bad.json", "{");
    AddAsset("Good.json", LevelText({"S.E"}));
    Play();
    // Has to come before the read, since the error is logged while the planet is being read.
    log.ExpectError("Bad.json");
    const auto planet = Read<Planet>(R"({"planetPrefab": {"name": "Moon"}, "levels": ["Bad", "Good"]})");
    // An assertion that ends the test, because the lines below index the first level.
    ASSERT_EQ(planet.levels.size(), 1u);
    EXPECT_EQ(planet.levels[0]->path, "Good");
    // The ID is not the path: the file is called Good and its ID is still "test".
    EXPECT_EQ(planet.levels[0]->GetID(), "test");
}

// A list names a level by its path, and a path to a file that is no level, or to a broken one, is told by the list's
// entry as well as by the file, since either may be at fault.
TEST_F(PlanetTest, AnEntryThatNamesNoLevelIsToldByTheListAndTheFile) {
    AddAsset("Good.json", LevelText({"S.E"}));
    AddAsset("Bad.json", "{");
    Play();
    // The first three are paths to files that are no levels, and Bad is one that does not parse.
    for (const char* target : {"Settings/TowerSettings", "Scenes/Menu", "UI/Stop", "Bad"}) {
        SCOPED_TRACE(target);
        // Entries count from 0, so the refused one, written after Good, is levels[1].
        const std::string error =
            fmt::format("Levels.json: levels[1]: the level that it names is refused: {}.json:", target);
        log.ExpectError(error);
        // Doubled braces come out of the formatting as single ones, and the lone pair takes the
        // target.
        const auto planet =
            Data::FromText(fmt::format(R"({{"planetPrefab": {{"name": "Moon"}}, "levels": ["Good", "{}"]}})", target),
                           "Levels.json")
                .As<Planet>();
        EXPECT_EQ(planet.levels.size(), 1u);
        // Looks at the last error, so the list's own message has to be logged after anything that
        // the file causes.
        EXPECT_THAT(log.Errors().back(), testing::HasSubstr(error));
    }
}

// A planet, or a list of the menu, with nothing in it would open a screen with nothing to choose.
TEST(Planet, AListThatOffersNoLevelIsRefused) {
    EXPECT_THAT(
        [] { Read<Planet>(R"({"planetPrefab": {"name": "Moon"}, "levels": []})"); },
        testing::ThrowsMessage<DataError>(testing::HasSubstr("test.json: levels: expected a list that is not empty")));
    EXPECT_THAT(
        [] { Read<ScriptablePlanet>(R"({"planets": []})"); },
        testing::ThrowsMessage<DataError>(testing::HasSubstr("test.json: planets: expected a list that is not empty")));
}

// However long a list grows, the game neither runs out of memory nor slows to a crawl: a list too long to be meant is
// refused as a whole, before its entries are read.
TEST_F(PlanetTest, AListTooLongToBeMeantIsRefusedBeforeItIsRead) {
    AddAsset("Good.json", LevelText({"S.E"}));
    Play();
    // Builds a JSON list out of copies of one item: "x" three times gives [x, x, x]. No comma
    // follows the last one, which JSON would not accept.
    const auto repeated = [](std::string_view item, int times) {
        std::string list;
        for (int i = 0; i < times; ++i) list += (i ? ", " : "") + std::string(item);
        return "[" + list + "]";
    };
    // Each row holds a list's field, the greatest length it accepts, and a way to read a document
    // around that list. The field also picks the item from the map below, so a new row needs an
    // entry there.
    const struct {
        std::string field;
        int most;
        std::function<void(const std::string&)> read;
    } lists[] = {
        {"levels", 100,
         [](const std::string& list) {
             // The prefab is given here so that the length of the list is the only thing left to
             // refuse.
             Data::FromText(fmt::format(R"({{"planetPrefab": {{"name": "Moon"}}, "levels": {}}})", list), "test.json")
                 .As<Planet>();
         }},
        {"planets", 100,
         [](const std::string& list) { Read<ScriptablePlanet>(fmt::format(R"({{"planets": {}}})", list)); }},
        {"context", 1000,
         [](const std::string& list) { Read<ScriptableWaves>(fmt::format(R"({{"context": {}}})", list)); }},
        {"enemyCounts", 100,
         [](const std::string& list) { Read<Wave>(fmt::format(R"({{"enemyCounts": {}}})", list)); }},
        {"towers", 100, [](const std::string& list) { Read<GameData>(fmt::format(R"({{"towers": {}}})", list)); }},
        {"enemies", 100,
         [](const std::string& list) { Read<EnemyContainer>(fmt::format(R"({{"enemies": {}}})", list)); }},
        {"children", 100,
         [](const std::string& list) {
             Template::FromData(Data::FromText(fmt::format(R"({{"children": {}}})", list), "test.json"));
         }},
    };
    // One acceptable element for each field. It has to be valid by itself, or the list at its full
    // length would be refused for its contents and the first check of the loop would fail.
    const std::map<std::string, std::string> items = {
        {"levels", R"("Good")"},
        {"planets", R"({"planetPrefab": {"name": "Moon"}, "levels": ["Good"]})"},
        {"context", R"({"enemyCounts": [{"count": 1}]})"},
        {"enemyCounts", R"({"count": 1})"},
        {"towers", R"({"type": "GUN", "sprite": "GUN_1"})"},
        {"enemies", R"({"type": "SQUARE", "findPath": "RANDOM", "speed": 1})"},
        {"children", R"({"name": "Part"})"},
    };
    for (const auto& [field, most, read] : lists) {
        SCOPED_TRACE(field);
        // The limit itself is still allowed: 100 levels load and 101 do not.
        EXPECT_NO_THROW(read(repeated(items.at(field), most)));
        // One element too many pins the exact limit, and 10,000 stands for a list far beyond it.
        for (const int times : {most + 1, 10'000}) {
            EXPECT_THAT([&] { read(repeated(items.at(field), times)); },
                        testing::ThrowsMessage<DataError>(testing::HasSubstr(
                            fmt::format("{}: expected a list of at most {} elements", field, most))));
        }
    }
}

}  // namespace
}  // namespace hexward
