/*
 * Checks the timing of the waves and the way a level ends. Waves are given as JSON built by WaveOf
 * and start when the test calls StartWaves or runs the start command; most enemies are then killed
 * on sight or left to walk to the portal. A level is won when no wave or entry has anything left
 * to send and the board is clear, and lost when the lives run out, whichever comes first. The last
 * tests leave or repeat a level and look for traces of the earlier one.
 */
#include "EnemyTest.h"
#include "engine/core/Clock.h"
#include "engine/prefs/Preferences.h"
#include "game/model/Game.h"

#include <set>

namespace hexward {
namespace {

using testing::Contains;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Pointwise;

class EnemySpawnerTest : public EnemyTest {
protected:
    // A wave of one entry.
    static std::string WaveOf(std::string_view enemy, int count, int duration, int delay = 0, int free = 0) {
        // Doubled braces come out of the format as single ones. Tests join several waves with
        // commas.
        return fmt::format(R"({{"freeSeconds": {}, "enemyCounts": [
            {{"enemy": "{}", "count": {}, "durationSeconds": {}, "delaySeconds": {}}}]}})",
                           free, enemy, count, duration, delay);
    }

    // Kills each enemy in the frame after it appears, and gives the times of the kills.
    std::vector<double> KillOnSight(double seconds) {
        std::vector<double> times;
        const double start = Clock::Get().Time();
        while (Clock::Get().Time() < start + seconds && !State().outcome) {
            for (const Entity enemy : Enemies()) {
                // Far more than an enemy's own health, so the surplus also kills the children, and
                // each enemy that is sent gives one time.
                Hurt(enemy, 1000);
                times.push_back(Clock::Get().Time() - start);
            }
            Play().Step();
        }
        return times;
    }

    static void StartWaves() { EnemySpawner::Instance->OnStartGame(); }
};

TEST_F(EnemySpawnerTest, RunsTheWavesAndTheirBreaksOnTime) {
    LoadBoard(kLane,
              WaveOf("TRIANGLE", 4, 8, 2, 3) + "," + WaveOf("TRIANGLE", 0, 1) + "," + WaveOf("SQUARE", 1, 2, 0, 9));
    const auto& waves = Listen(GameEvents::wave);
    StartWaves();
    // The second start must change nothing, or the enemies would come twice.
    StartWaves();

    // The first wave waits 2 s and spreads 4 enemies over 8 s, one each 2 s, so they come at 2, 4,
    // 6 and 8. It ends at 10, and 12.5 lies within its break of 3 s.
    EXPECT_THAT(KillOnSight(12.5), Pointwise(DoubleNear(0.05), {2.0, 4.0, 6.0, 8.0}));
    EXPECT_EQ(State().outcome, std::nullopt) << "a clear board in a break is no win";
    // The break ends at 13 and the empty wave at 14, which is 1.5 s after this call begins.
    EXPECT_THAT(KillOnSight(4), Pointwise(DoubleNear(0.05), {1.5}));
    EXPECT_EQ(State().outcome, Outcome::Win) << "the last wave has no break";
    EXPECT_THAT(waves, ElementsAre(FieldsAre(1, 3, 10, false), FieldsAre(1, 3, 3, true), FieldsAre(2, 3, 1, false),
                                   FieldsAre(3, 3, 2, false)));
}

TEST_F(EnemySpawnerTest, SkippingABreakStartsTheNextWaveOnce) {
    LoadBoard(kLane, WaveOf("TRIANGLE", 1, 1, 0, 3) + "," + WaveOf("TRIANGLE", 1, 20) + "," + WaveOf("SQUARE", 1, 1));
    const auto& waves = Listen(GameEvents::wave);
    // No wave has begun, so there is nothing to skip.
    GameEvents::breakFreeTime.Publish(true);
    EXPECT_THAT(waves, IsEmpty());

    Run("start\n wait 1.5");
    // At 1.5 s the first wave is over and its break would last until 4 s.
    GameEvents::breakFreeTime.Publish(true);
    EXPECT_EQ(State().wave, 2);
    Run("wait 10");
    // The first wave, its break and the second wave. If the skipped break still ran out at 4 s, it
    // would start the third wave in the middle of the second.
    EXPECT_EQ(waves.size(), 3u);
}

TEST_F(EnemySpawnerTest, APauseHoldsEvenAnEntryWithoutADuration) {
    LoadBoard(kLane, WaveOf("TRIANGLE", 30, 0));
    StartWaves();
    // With no duration the entry sends one enemy a frame, so 25 are still to come when the pause
    // begins.
    for (int frame = 0; frame < 5; ++frame) Play().Step();
    Clock::Get().timeScale = 0;
    Run("wait 1");
    EXPECT_EQ(Enemies().size(), 5u);
    Clock::Get().timeScale = 1;
    Run("wait 1");
    EXPECT_EQ(Enemies().size(), 30u);
}

TEST_F(EnemySpawnerTest, UsesEveryPortalAndGivesEachEnemyItsOwnIdentifier) {
    LoadBoard({"S....E", "......", "S....E"});
    EnemySpawner::Instance->Spawn100Enemies("no such enemy");

    std::set<std::pair<float, int>> routes;
    std::set<unsigned> ids;
    for (const EnemyState& enemy : State().enemies) {
        EXPECT_EQ(enemy.type, EnemyType::TRIANGLE);
        routes.emplace(enemy.position.y, Of<EnemyInfo>(enemy.entity).endPortalIndex);
        ids.insert(enemy.id);
    }
    // Two start portals, told apart by their height, times two end portals.
    EXPECT_EQ(routes.size(), 4u);
    EXPECT_EQ(ids.size(), 100u);
}

TEST_F(EnemySpawnerTest, AnEnemyWithoutARecordLeavesNothingOnTheBoard) {
    LoadBoard(kLane);
    const std::size_t entities = State().entities;
    EXPECT_THAT([] { Spawn(EnemyType::CHAOSTAR); },
                testing::ThrowsMessage<std::runtime_error>("Not found enemy CHAOSTAR"));
    // The spawn must fail before it leaves an entity behind, or the win would wait for an enemy
    // that cannot die.
    EXPECT_EQ(State().entities, entities);
}

TEST_F(EnemySpawnerTest, TheWinWaitsForTheLastChildAndStoresItsScore) {
    LoadBoard(kLane, WaveOf("SQUARE", 1, 0));
    Run("start\n wait 0.2");
    // The square dies of exactly 3 and leaves a triangle with 1 health, which has to hold back the
    // win.
    Hurt(Enemies().at(0), 3);
    Run("wait 0.2");
    EXPECT_THAT(State().dialogs, IsEmpty());
    const int scoreBefore = State().score;

    Hurt(Enemies().at(0), 1);
    Play().Step();
    EXPECT_THAT(State().dialogs, ElementsAre("WIN_GAME"));
    EXPECT_GT(State().score, scoreBefore);
    EXPECT_EQ(Preferences::Get().GetInt("test"), State().score);
}

TEST_F(EnemySpawnerTest, TheWinWaitsForAnEntryThatOutlastsItsWave) {
    // An entry spawns once a frame at most, so this one takes half a second.
    LoadBoard(kLane, WaveOf("TRIANGLE", 30, 0));
    StartWaves();
    // The wave itself lasts 0 s, so it is over long before its last enemy is sent.
    EXPECT_EQ(KillOnSight(5).size(), 30u);
    EXPECT_EQ(State().outcome, Outcome::Win);
}

TEST_F(EnemySpawnerTest, TheWinWaitsForTheEntriesOfASkippedWaveUnlessTheyAreEmpty) {
    LoadBoard(kLane, WaveOf("TRIANGLE", 2, 4, 3) + "," + WaveOf("TRIANGLE", 0, 0, 60));
    StartWaves();
    // Both waves are skipped at once. The first one's entry still sends its enemies at 3 and 3 + 4
    // / 2 = 5 s, while the second one's has none and its delay of 60 s is not waited for.
    GameEvents::breakFreeTime.Publish(true);
    GameEvents::breakFreeTime.Publish(true);
    EXPECT_THAT(KillOnSight(5.2), Pointwise(DoubleNear(0.05), {3.0, 5.0}));
    EXPECT_EQ(State().outcome, Outcome::Win);
}

TEST_F(EnemySpawnerTest, OnlyOneOfTheTwoDialogsEverOpens) {
    struct Case {
        int life;
        const char* dialog;
    };
    // Two enemies arrive. With 1 life the first ends the level; with 2 the last enemy takes the
    // last life, and the loss goes before the win; with 3 one life is left.
    for (const auto [life, dialog] : {Case{1, "GAME_OVER"}, {2, "GAME_OVER"}, {3, "WIN_GAME"}}) {
        SCOPED_TRACE(life);
        Quit();
        LoadBoard(kLane, WaveOf("TRIANGLE", 2, 1), life);
        Run("start\n wait 5");
        EXPECT_THAT(State().dialogs, ElementsAre(dialog));
        // Three more arrivals would use up the life left after the win, and must not open a second
        // dialog.
        Run("spawn TRIANGLE 3\n wait 5");
        EXPECT_THAT(State().dialogs, ElementsAre(dialog));
        // A lost level stores no score.
        EXPECT_EQ(Preferences::Get().Contains("test"), life == 3);
    }
}

TEST_F(EnemySpawnerTest, AKillInTheFrameOfTheLastLifeIsStillALoss) {
    LoadBoard(kLane, WaveOf("TRIANGLE", 2, 0), 1);
    Run("start\n wait 0.2");
    const Entity runner = Enemies().at(0);
    // Puts the enemy and its waypoint on the end portal and marks the walk as unfinished, so that
    // it arrives in the next frame, the same one in which the other enemy dies. The board is then
    // empty and the waves are done, as for a win.
    PositionOf(runner) = World::Get().Get<PathFollow>(runner).point = Game::endTiles[0].WordPosition;
    World::Get().Get<PathFollow>(runner).end = false;
    Hurt(Enemies().at(1), 1);
    Run("wait 1");
    EXPECT_THAT(State().dialogs, ElementsAre("GAME_OVER"));
}

TEST_F(EnemySpawnerTest, EnemiesOfSpeed0StandAtTheirPortalUntilShotAndTheLevelIsWon) {
    // One says 0, one leaves its speed out, and the one that is never sent leaves out all that it may.
    AddAsset("Still.json", R"({"enemies": [
        {"type": "TRIANGLE", "findPath": "SHORTEST", "health": 2, "speed": 0, "score": 10, "money": 5},
        {"type": "SQUARE", "findPath": "RANDOM", "health": 3, "score": 20, "money": 7},
        {"type": "HEXAGON", "findPath": "ROUNDED"}]})");
    // The entries leave out duration and delay as well.
    LoadLevel(R"({"uuid": "still", "levelName": "Still", "life": 1, "startMoney": 10, "enemiesConfig": "Still",
        "map": {"rows": ["......", "S....E"]}, "waves": {"context": [{"enemyCounts": [
            {"enemy": "TRIANGLE", "count": 1}, {"enemy": "SQUARE", "count": 1}]}]}})");
    Run("build GUN 0 1\n start\n wait 0.5");
    const Vec2 portal{Game::startTiles.at(0).WordPosition};
    ASSERT_EQ(State().enemies.size(), 2u);
    // At most 3600 frames, so that a level that is not won cannot hang the test.
    for (int frame = 0; !State().outcome && frame < 60 * 60; ++frame) {
        for (const EnemyState& enemy : State().enemies) EXPECT_EQ(enemy.position, portal) << NameOf(enemy.type);
        Play().Step();
    }
    EXPECT_EQ(State().outcome, Outcome::Win);
    EXPECT_EQ(State().money, 12);
    // There is one life, so a single arrival would have lost the level.
    EXPECT_EQ(State().life, 1);
    EXPECT_GT(State().towers.at(0).totalDamage, 0);
}

TEST_F(EnemySpawnerTest, TheWinShowsThePlayTimeAndLeadsToTheMenu) {
    LoadBoard(kLane, WaveOf("TRIANGLE", 1, 65));
    Run("wait 7\n start\n until win\n wait 2");
    // The 65 s of the wave; the 7 s before the start do not count.
    EXPECT_THAT(State().texts, Contains("01m 05s"));
    Run("tap Exit\n wait 2");
    EXPECT_EQ(State().scene, "Menu");
}

TEST_F(EnemySpawnerTest, ALostLevelCanBeTriedAgainOrLeft) {
    LoadBoard(kLane, WaveOf("TRIANGLE", 9, 9), 2);
    Run("start\n until lose\n tap TryAgain\n wait 2");
    // The lives are full again and the board is empty, and the waves wait for a new start.
    EXPECT_EQ(State().life, 2);
    EXPECT_THAT(State().enemies, IsEmpty());
    Run("start\n until lose\n tap Exit\n wait 2");
    EXPECT_EQ(State().scene, "Menu");
}

TEST_F(EnemySpawnerTest, LeavingAtAnyMomentLeavesNothingForTheNextLevel) {
    const Rows board{"S.+.>E"};
    const std::string waves = WaveOf("HEXAGON", 3, 1, 0, 1) + "," + WaveOf("PENTAGON", 2, 1);
    // Plays the level from loading to the win and gives all that should be the same each time. The
    // time is rounded to sixtieths of a second, so that the clock's different starting value
    // cannot make equal runs differ.
    const auto playOut = [&] {
        LoadBoard(board, waves, 6);
        const std::size_t entitiesAtStart = State().entities;
        StartWaves();
        const double start = Clock::Get().Time();
        Run("until win");
        const GameState end = State();
        return std::tuple(entitiesAtStart, end.entities, end.life, end.dialogs,
                          std::lround((Clock::Get().Time() - start) * 60));
    };
    // The reference run, before any level has been left early.
    const auto undisturbed = playOut();

    // With a bar on order, in a wave, in the break, with the last enemies out, and after the loss.
    for (const double seconds : {1.0 / 60, 0.5, 1.5, 2.8, 4.6}) {
        SCOPED_TRACE(seconds);
        // The level is left at that moment, since playOut loads the board anew without ending the
        // game. Enemies, timers or listeners that survived would change the entities, the lives,
        // the dialogs or the time.
        LoadBoard(board, waves, 4);
        StartWaves();
        Run(fmt::format("wait {}", seconds));
        EXPECT_EQ(playOut(), undisturbed);
    }
}

}  // namespace
}  // namespace hexward
