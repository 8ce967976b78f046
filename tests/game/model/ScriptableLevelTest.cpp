#include "engine/data/Data.h"
#include "game/model/ScriptablePlanet.h"
#include "support/GameTest.h"
#include "support/LevelText.h"

namespace hexward {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

template <class T>
T Read(std::string_view json) {
    return Data::FromText(json, "test.json").As<T>();
}

TEST(ScriptableMap, RowsRunDownToTheOrigin) {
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
    EXPECT_EQ(wave.MaxDuration(), 34);
    EXPECT_EQ(wave.enemyCounts[1].SpownInterval(), 0.8f);
    EXPECT_EQ(wave.EnemyCount(), 7);
    EXPECT_EQ(Wave{}.MaxDuration(), 0);
}

using PlanetTest = GameTest;

TEST_F(PlanetTest, ABadLevelDoesNotTakeTheOthersWithIt) {
    AddAsset("Bad.json", "{");
    AddAsset("Good.json", LevelText({"S.E"}));
    Play();
    log.ExpectError("Bad.json");
    const auto planet = Read<Planet>(R"({"planetPrefab": {"name": "Moon"}, "levels": ["Bad", "Good"]})");
    ASSERT_EQ(planet.levels.size(), 1u);
    EXPECT_EQ(planet.levels[0]->path, "Good");
    EXPECT_EQ(planet.levels[0]->GetID(), "test");
}

}  // namespace
}  // namespace hexward
