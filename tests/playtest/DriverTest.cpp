/*
 * Runs playtest scripts against the game and checks what their commands do, when they are refused
 * and what the error says. A script is a list of commands, one to a line; a failure names its
 * line, and "try" forgives a refusal but not a malformed command. After a script the tests read
 * the state of the game, which lives on from one Run to the next. Later tests use scripts to check
 * which towers may be built or sold without trapping an enemy, and the parameterised ones repeat a
 * player's actions by touch and mouse at two frame rates.
 */
#include "engine/data/Data.h"
#include "game/board/MouseZoneController.h"
#include "game/model/GameEvents.h"
#include "support/GameTest.h"
#include "support/LevelText.h"

namespace hexward {
namespace {

using testing::_;
using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

// Cell (3, 2) is the only way through the wall.
std::string LevelWith(int money, int lives) {
    return R"({"uuid": "driver", "levelName": "Driver", "startMoney": )" + std::to_string(money) + R"(, "life": )" +
           std::to_string(lives) + R"(,
        "map": {"origin": [0, 0], "rows": ["...#...", "...#...", ".S...E.", "...#...", "...#..."]},
        "waves": {"context": [
            {"freeSeconds": 2, "enemyCounts": [{"enemy": "TRIANGLE", "count": 40, "durationSeconds": 60}]},
            {"enemyCounts": [{"enemy": "TRIANGLE", "count": 40, "durationSeconds": 60}]}]}})";
}

struct DriverTest : GameTest {
    void ExpectFailure(const std::string& script, const std::string& line, const std::string& reason) {
        EXPECT_THAT([&] { Run(script); }, ThrowsMessage<PlaytestError>(AllOf(StartsWith(line), HasSubstr(reason))));
    }
};

TEST_F(DriverTest, CommandsAfterARestartActOnTheNewLevel) {
    LoadLevel(LevelWith(1000, 20));
    // The second build uses the cell of the first, which is free only if the driver sees the
    // restarted level.
    Run("build GUN 1 0\n key escape\n tap Restart\n build GUN 1 0\n key escape\n tap Restart\n start");
    EXPECT_EQ(State().wave, 1);
    EXPECT_TRUE(State().towers.empty());
}

TEST_F(DriverTest, ATowerBehindADialogIsNotTappedThroughItsButtons) {
    LoadLevel(LevelWith(1000, 20));
    Run("build GUN 2 1\n build GUN 2 2\n build GUN 4 3\n tap Close Panel\n key escape\n wait 1");
    // A tap that went through to the dialog could press one of its buttons, and the dialog would
    // then be gone or replaced.
    Run("try sell 2 1\n try sell 2 2\n try sell 4 3");
    EXPECT_THAT(State().dialogs, ElementsAre("STOP_GAME"));
    EXPECT_EQ(State().towers.size(), 3u);
}

TEST_F(DriverTest, AMalformedCommandFailsWithItsLineNumberEvenUnderTry) {
    const std::pair<std::string, std::string> cases[] = {
        {"jump", "no command \"jump\""},
        {"wait", "incomplete"},
        {"wait -1", "not a number of seconds"},
        {"wait nan", "not a number"},
        {"wait 1 2", "\"2\" is left"},
        {"build PEA 1 1", "no type \"PEA\""},
        {"sell 1 x", "not a row"},
        {"until dawn", "win, lose"},
        {"spawn SQUARE 0", "not a count"},
        {"key space", "only key"},
        {"level ../secret", "did not load"},
        {"shot /no/such/folder/a.png", "a.png"},
    };
    log.ExpectError("leads out of the assets");
    for (const auto& [command, reason] : cases) {
        ExpectFailure("# a comment\n\nwait 0.1  # another\n" + command, "line 4:", reason);
        ExpectFailure("try " + command, "line 1:", reason);
    }
}

TEST_F(DriverTest, WhatCannotHappenIsRefusedInsteadOfAwaited) {
    // Runs the command twice, first plainly and then under "try", so a refusal has to hold the
    // second time as well.
    const auto expectRefusal = [this](const std::string& command, const std::string& reason) {
        ExpectFailure(command, "line 1:", reason);
        EXPECT_NO_THROW(Run("try " + command));
    };
    expectRefusal("tap Nothing Here", "no control \"Nothing Here\"");
    expectRefusal("build GUN 0 0", "no level");

    LoadLevel(LevelWith(0, 1));
    // Nothing has been started, so waiting could bring neither a win nor money, and the driver
    // says so at once.
    expectRefusal("until win", "no waves are running");
    expectRefusal("build GUN 0 0", "no money");
    expectRefusal("build DOUBLE_LASER 0 0", "locked");
    expectRefusal("upgrade 0 0", "no tower");

    Run("start");
    expectRefusal("until wave 3", "last wave is 2");
    // A paused level does not move on, so it counts as having no running waves.
    Run("key escape");
    expectRefusal("until lose", "no waves are running");
    Run("tap Resume");
    // There is one life and no tower, so the first arrival loses the level. The command must
    // notice this while it waits, well before the 60 seconds of the wave are over.
    expectRefusal("until win", "the level is over");
    EXPECT_EQ(State().outcome, Outcome::Lose);
    EXPECT_LT(State().time, 60);

    Run("tap TryAgain\n wait 1");
    EXPECT_EQ(State().outcome, std::nullopt);
    EXPECT_EQ(State().wave, 0);
}

TEST_F(DriverTest, TheStateIsOneLineOfJson) {
    LoadLevel(LevelWith(500, 7));
    const std::string line = Run("build CANNON 0 4\n spawn HEXAGRAM 2\n key escape\n wait 1\n state");
    // The only line break is the last character.
    ASSERT_EQ(line.find('\n'), line.size() - 1);

    const Data state = Data::FromText(line, "state");
    EXPECT_EQ(state["scene"].As<std::string>(), "Level");
    EXPECT_EQ(state["life"].As<int>(), 7);
    // Left out as long as the level is undecided.
    EXPECT_FALSE(state.Find("outcome"));
    EXPECT_THAT(state["dialogs"].As<std::vector<std::string>>(), ElementsAre("STOP_GAME"));
    EXPECT_THAT(state["texts"].As<std::vector<std::string>>(), testing::Contains("7"));
    EXPECT_EQ(state["enemies"].Items().at(1)["type"].As<std::string>(), "HEXAGRAM");
    EXPECT_EQ(state["towers"].Items().at(0)["cell"].As<Cell>(), Cell(0, 4));
}

TEST_F(DriverTest, TheSameSeedGivesTheSameGameWithOrWithoutScreenshots) {
    const auto play = [this](std::uint64_t seed, const std::string& between) {
        // The running game has to end before the seed changes, so that LoadLevel starts one with
        // the new seed.
        Quit();
        options.seed = seed;
        LoadLevel(LevelWith(500, 50));
        std::string states = Run("build GUN 2 3\n start\n spawn SQUARE 10");
        for (int round = 0; round < 3; ++round) states += Run("monkey 5\n state\n" + between);
        return states;
    };
    const std::string first = play(5, "");
    // Taking a picture must neither use up random numbers nor let game time pass, or the states
    // would drift apart.
    EXPECT_EQ(play(5, "shot " + folder.Path("shot.png")), first);
    EXPECT_THAT(folder.Read("shot.png"), StartsWith("\x89PNG"));
    // Shows that the seed matters; a game that ignored it would pass the comparison above.
    EXPECT_NE(play(6, ""), first);
}

TEST_F(DriverTest, ALevelOnWhichSomeEnemyCouldWalkForEverIsRefusedAndThePlayerStaysInTheMenu) {
    AddAsset("Levels/Levels/Pocket.json", LevelText({".S..E"}));
    // In the single row the start is cell 1 and the end is cell 4, so cell 0 is a dead end beside
    // the start.
    log.ExpectError(
        "Levels/Levels/Pocket.json: map.rows: the start portal at (1, 0) lets ROUNDED enemies bound for the end "
        "portal at (4, 0) walk round for ever by (0, 0) without reaching it");
    ExpectFailure("level Levels/Levels/Pocket", "line 1:", "did not load");
    // Gives a change of scene time to happen, if one had been set off.
    Run("wait 1");
    EXPECT_EQ(State().scene, "Menu");
}

// Cells (0, 1) and (1, 1) would each leave a pocket beside the start, the widest way out of it.
TEST_F(DriverTest, NoTowerMayWallOffAPocketBesideAStart) {
    LoadLevel(LevelText({"...#", "ES.#"}));
    for (const std::string cell : {"0 1", "1 1"}) {
        ExpectFailure("build GUN " + cell, "line 1:", "no tower can stand");
        // A refused placement must also be cancelled, or the next command would find the game
        // still placing a tower.
        EXPECT_FALSE(MouseZoneController::isCreatingTowerPhase());
    }
    Run("build GUN 2 1\n build GUN 2 0");
    EXPECT_EQ(State().towers.size(), 2u);
}

// Selling the tower at (3, 12) would open a pocket beside the start, as building one there may not close it off.
TEST_F(DriverTest, ASaleThatWouldOpenAPocketBesideAStartIsRefusedAndTheLevelStillEnds) {
    Run("level Levels/Levels/Default_Level\n build GUN 3 12\n build GUN 4 12\n build GUN 2 11\n build GUN 3 11");
    const int money = State().money;
    ExpectFailure("sell 3 12", "line 1:", "cannot be sold");
    // The refusal comes before any question: the button is disabled and no confirmation is open.
    EXPECT_FALSE(FindControl("Sell")->interactable);
    EXPECT_FALSE(FindControl("Confirm Sale"));
    EXPECT_EQ(State().towers.size(), 4u);
    EXPECT_EQ(State().money, money);

    // Another tower is a new question, and a tower that may go goes.
    Run("tap 4 12\n wait 0.5");
    EXPECT_TRUE(FindControl("Sell")->interactable);
    Run("sell 4 12\n build GUN 6 9\n build GUN 5 9\n start");
    // Four towers, less the one sold, plus two new ones.
    EXPECT_EQ(State().towers.size(), 5u);
    EXPECT_TRUE(Play().RunUntil([this] { return Play().LevelOutcome().has_value(); }, 3600));
}

// A pocket of one cell beside the start, and an enemy that no gun can kill: only its arrival ends the level.
TEST_F(DriverTest, NoSaleLeavesAnEnemyWalkingRoundForEver) {
    // With this health the guns cannot end the level by a kill, and one enemy is all that comes.
    AddAsset("Settings/EnemySettings.json", R"({"enemies": [
        {"type": "TRIANGLE", "findPath": "ROUNDED", "health": 1000000, "speed": 1, "score": 1, "money": 1}]})");
    LoadLevel(LevelText({".S#...", "...#E#", "#....."},
                        R"("waves": {"context": [{"enemyCounts": [{"enemy": "TRIANGLE", "count": 1}]}]})"));
    Run("build GUN 0 2\n build GUN 0 1");
    ExpectFailure("sell 0 2", "line 1:", "cannot be sold");
    EXPECT_EQ(State().towers.size(), 2u);

    Run("build GUN 3 0\n start");
    EXPECT_TRUE(Play().RunUntil([this] { return Play().LevelOutcome() == Outcome::Win; }, 60));
    // The level is won although the enemy got through: its arrival costs one life, and the others
    // are enough.
    EXPECT_EQ(State().life, 9);
}

// Two ways round a wall. The enemy turns back from a tower on the upper one, and a second tower behind it would shut it
// in; once it is out, that tower may stand.
TEST_F(DriverTest, NoTowerShutsInAnEnemyThatIsUnderWay) {
    AddAsset("Settings/EnemySettings.json", R"({"enemies": [
        {"type": "TRIANGLE", "findPath": "SHORTEST", "health": 1000000, "speed": 0.3, "score": 1, "money": 1}]})");
    // The origin puts the lowest row at y = -1, so the start is (0, 1), the end (8, 1), and the
    // upper way runs along y = 2.
    AddAsset("Levels/Levels/Ring.json", R"({"uuid": "ring", "levelName": "Ring", "life": 10, "startMoney": 1000,
        "map": {"origin": [0, -1], "rows": ["#########", "#.......#", "S.#####.E", "#.......#", "#########"]},
        "waves": {"context": [{"enemyCounts": [{"enemy": "TRIANGLE", "count": 1}]}]}})");
    // After 5 seconds at speed 0.3 the enemy is on the upper way; the tower at (6, 2) closes the
    // far end of it.
    Run("level Levels/Levels/Ring\n start\n wait 5\n build GUN 6 2");
    ExpectFailure("build GUN 2 2", "line 1:", "no tower can stand");
    EXPECT_EQ(State().towers.size(), 1u);

    // The same cell that was just refused: only the enemy's position has changed.
    Run("wait 5\n build GUN 2 2");
    EXPECT_EQ(State().towers.size(), 2u);
    EXPECT_TRUE(Play().RunUntil([this] { return Play().LevelOutcome() == Outcome::Win; }, 60));
    EXPECT_EQ(State().life, 9);
}

struct PlayerTest : DriverTest, testing::WithParamInterface<std::tuple<bool, int>> {
    // Runs before the body of the test, so the options are set when the first level is loaded.
    PlayerTest() { std::tie(options.mouse, options.fps) = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(ByTouchAndMouseAtAnyFrameRate, PlayerTest,
                         testing::Combine(testing::Bool(), testing::Values(20, 144)));

TEST_P(PlayerTest, BuildsFromTheBarAndTheSheetAndCancelsARefusedPlacement) {
    AddAsset("Levels/GameUnlockTresholds.json", R"({"pointsToOneXP": 1, "towerTresholds": []})");
    LoadLevel(LevelWith(5000, 1));
    // In turn the only gap in the wall, a wall, the start portal and a cell off the map.
    for (const std::string cell : {"3 2", "3 0", "1 2", "-3 1"}) {
        ExpectFailure("build GUN " + cell, "line 1:", "no tower can stand");
        EXPECT_FALSE(MouseZoneController::isCreatingTowerPhase());
    }
    EXPECT_EQ(State().money, 5000);

    Run("build GUN 0 0\n build FLAME 0 4\n build FLAME 5 0\n build SNIPER 6 4\n sell 5 0");
    // In the order of building, with the sold tower missing. The underscores skip the first and
    // the last field.
    EXPECT_THAT(State().towers, ElementsAre(FieldsAre(_, TowerType::GUN, 1, Cell(0, 0), _),
                                            FieldsAre(_, TowerType::FLAME, 1, Cell(0, 4), _),
                                            FieldsAre(_, TowerType::SNIPER, 1, Cell(6, 4), _)));
}

TEST_P(PlayerTest, WaitsForMoneyAndUnlocksAndGetsPastTheirMessages) {
    AddAsset("Levels/GameUnlockTresholds.json", R"({"pointsToOneXP": 1, "towerTresholds": [
        {"type": "GUN", "unlockAtLevel": 0, "damageToUnlockUpgrade": [3, 15]}]})");
    AddAsset("Settings/EnemySettings.json", R"({"enemies": [
        {"type": "TRIANGLE", "findPath": "SHORTEST", "health": 1, "speed": 0.3, "score": 1, "money": 40}]})");
    // Both waves together bring 80 enemies, as many as there are lives, so a single kill is enough
    // to survive.
    LoadLevel(LevelWith(50, 80));
    // The money is too short for all this at first, and the gun's upgrades unlock at 3 and 15
    // damage. Unlike in a level that has not started, the waves can still bring both, so the
    // commands wait instead of being refused.
    Run("build GUN 2 3\n start\n build LASER 6 0\n upgrade 2 3\n upgrade 2 3\n until wave 2");
    EXPECT_EQ(TowerAt({2, 3})->level, 3);
    ExpectFailure("upgrade 2 3", "line 1:", "top level");

    // Published directly so that their messages come up now; the sale and the wait below have to
    // get past them, and only the dialog of the win may be left.
    GameEvents::towerUnlockLevel.Publish({TowerType::LASER, 2});
    GameEvents::towerUnlockLevel.Publish({TowerType::LASER, 3});
    Run("sell 6 0\n until win");
    EXPECT_EQ(State().towers.size(), 1u);
    EXPECT_THAT(State().dialogs, ElementsAre("WIN_GAME"));
}

}  // namespace
}  // namespace hexward
