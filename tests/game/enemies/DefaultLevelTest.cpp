/*
 * Plays the shipped default level to its end with no towers and checks that all the enemies
 * arrive. While it runs, a predicate looks at the enemies on the board and collects their path
 * modes and the special tiles they cross.
 */
#include "engine/ecs/World.h"
#include "engine/scene/HexMap.h"
#include "engine/scene/Scenes.h"
#include "game/model/Game.h"
#include "game/model/ScriptableLevel.h"
#include "support/GameTest.h"

#include <set>

namespace hexward {
namespace {

using DefaultLevelTest = GameTest;

TEST_F(DefaultLevelTest, EveryEnemyGetsThroughAnUndefendedBoardByEveryKindOfPathAndTile) {
    constexpr int kLives = 100'000;
    Play();
    // A copy, so the raised number of lives does not change the loaded asset.
    ScriptableLevel level = *ScriptableLevel::Load("Levels/Levels/Default_Level");
    level.life = kLives;
    Game::levelDTO = std::make_shared<ScriptableLevel>(level);
    Scenes::Get().Load("Level");
    Run("start");

    std::set<FindPath> modes;
    bool crossedHealth = false, crossedSpeed = false;
    // Serves both as the stop condition and as the sampler, so it looks at the board each time
    // RunUntil asks it.
    const auto watch = [&] {
        for (auto [enemy, info, transform] : World::Get().Query<EnemyInfo, LocalTransform>()) {
            const Cell cell = HexMap::WorldToCell(transform.position);
            modes.insert(info.findPath);
            crossedHealth |= Game::tileMap.healths->GetTile(cell) != nullptr;
            crossedSpeed |= Game::tileMap.speeds->GetTile(cell) != nullptr;
        }
        return Play().LevelOutcome().has_value();
    };
    Play().RunUntil(watch, 1800);

    int sent = 0;
    for (const Wave& wave : level.waves.context) {
        for (const EnemyObject& entry : wave.enemyCounts) sent += entry.count;
    }
    EXPECT_EQ(State().outcome, Outcome::Win);
    // Each enemy that arrives costs one life, so the lives lost must equal the enemies sent.
    EXPECT_EQ(State().life, kLives - sent);
    EXPECT_EQ(modes.size(), kEnumCount<FindPath>);
    EXPECT_TRUE(crossedHealth);
    EXPECT_TRUE(crossedSpeed);
}

}  // namespace
}  // namespace hexward
