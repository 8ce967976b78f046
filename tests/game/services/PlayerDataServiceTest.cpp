/*
 * Covers the player's progress: experience and levels, damage dealt by each tower, and the
 * thresholds that limit both. Progress lives in a static service and reaches the preferences only
 * through Save, so the tests quit and start the game again to see what was really stored. Stored
 * text that cannot be read is set aside under another key, and threshold files that cannot be used
 * keep levels from being played.
 */
#include "engine/core/Numbers.h"
#include "engine/prefs/Preferences.h"
#include "game/model/GameEvents.h"
#include "game/services/GameUnlockTresholdsService.h"
#include "game/services/PlayerDataService.h"
#include "support/GameTest.h"

namespace hexward {
namespace {

using enum TowerType;
using testing::ElementsAre;
using testing::FieldsAre;

// Starts the game with a preferences file in the test's own folder, which lets stored progress
// survive a restart within one test. The thresholds are added before Play because they are read as
// the game starts. LASER has two rows: its unlock level is taken from the first, and the damage
// limits stand only in the second.
class PlayerDataTest : public GameTest {
protected:
    PlayerDataTest() {
        options.preferencesFile = folder.Path("preferences.json");
        AddAsset("Levels/GameUnlockTresholds.json", R"({"towerTresholds": [
            {"type": "LASER", "unlockAtLevel": 1},
            {"type": "LASER", "unlockAtLevel": 2, "damageToUnlockUpgrade": [1000, 3000]},
            {"type": "FREEZE", "damageToUnlockUpgrade": [50]}]})");
        Play();
    }

    // Puts a raw text in place of the saved player and restarts, so that it is read as at a normal
    // start. This relies on quitting not saving the player over it.
    void RestartWith(const std::string& stored) {
        Preferences::Get().SetString("PlayerData", stored);
        Quit();
        Play();
    }
};

TEST(PlayerLevels, EachTakesMoreExperience) {
    const int spans[] = {0, 500, 2000, 3876, 6000, 8300, 10752, 13321, 16000, 18756, 21600};
    // The spans are the experience needed for each level by itself, not running totals; level 0
    // takes none.
    for (int level = 0; const int span : spans) EXPECT_EQ(PlayerDataService::GetXpToLevel(level++), span);
    // The result stops at the greatest int instead of overflowing.
    EXPECT_EQ(PlayerDataService::GetXpToLevel(kMaxInt), kMaxInt);
}

TEST_F(PlayerDataTest, ExperienceCarriesOverUpToOneLevelAboveTheLastUnlock) {
    // Levels cost 500, then 2000, then 3876. So 700 reaches level 1 with 200 left over and 1800
    // missing, and 2501 reaches level 2 with 1 left over and 3875 missing. The last unlock is at
    // level 2, so level 3 is the end, and nothing is missing there however much is added.
    const struct {
        int xp;
        std::vector<int> levelUps;
        int missing;
    } cases[] = {{100, {}, 400}, {500, {1}, 2000}, {700, {1}, 1800}, {2501, {1, 2}, 3875}, {kMaxInt, {1, 2, 3}, 0}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.xp);
        // Starts each case as a new player, since the progress is static and would otherwise carry
        // over.
        PlayerDataService::Initialize(true);
        // Ends with the case, so an earlier case's subscription does not write to a list that is
        // gone.
        Lifetime watching;
        std::vector<int> levelUps;
        GameEvents::playerLevelUp.Subscribe(watching, [&](int level) { levelUps.push_back(level); });

        PlayerDataService::AddXP(expected.xp);

        EXPECT_EQ(levelUps, expected.levelUps);
        EXPECT_EQ(PlayerDataService::GetActualLevel(), std::ssize(expected.levelUps));
        EXPECT_EQ(PlayerDataService::data->xpToNextLevel, expected.missing);
    }
}

TEST_F(PlayerDataTest, OnlyWhatWasSavedComesBack) {
    PlayerDataService::AddXP(700);
    PlayerDataService::SetDamageToTower(FREEZE, 10);
    // Damage is held to the tower's last threshold: 5000 becomes 3000 here, and GUN, which has no
    // thresholds, stays at 0.
    PlayerDataService::SetDamageToTower(LASER, 5000);
    PlayerDataService::SetDamageToTower(GUN, 5);
    // Sets the damage and does not add to it: 20 is saved, not 30.
    PlayerDataService::SetDamageToTower(FREEZE, 20);
    PlayerDataService::Save();
    EXPECT_EQ(Preferences::Get().GetString("PlayerData"),
              R"({"level":1,"xpToNextLevel":1800,"towerStatistics":[{"type":7,"totalDamage":20},)"
              R"({"type":2,"totalDamage":3000},{"type":0,"totalDamage":0}]})");

    // Enough for another level, but never saved, so it has to be gone after the restart.
    PlayerDataService::AddXP(5000);
    Quit();
    Play();
    EXPECT_EQ(PlayerDataService::GetActualLevel(), 1);
    // 200 of the 2000 for the next level, which agrees with the stored 1800 still missing.
    EXPECT_EQ(PlayerDataService::GetActualXP(), 200);
    EXPECT_EQ(PlayerDataService::GetStatisticOfTower(LASER).totalDamage, 3000);
}

TEST_F(PlayerDataTest, EveryUnreadableTextIsKeptAndThePlayerStartsAnew) {
    // A text cut short, a list in place of an object, a level given as text, and a level far below
    // zero.
    const std::string texts[] = {R"({"level": 4, "xpTo)", "[1]", R"({"level": "4"})", R"({"level": -2000000000})"};
    log.ExpectError("starting as a new player");
    for (const std::string& text : texts) {
        RestartWith(text);
        // The same text again takes no second key.
        RestartWith(text);
        EXPECT_EQ(State().scene, "Menu");
        EXPECT_THAT(*PlayerDataService::data, FieldsAre(0, 500, testing::IsEmpty())) << text;
    }
    PlayerDataService::Save();
    // The copies are numbered from 1 in the order in which the texts came, and saving the new
    // player leaves them as they were.
    for (int copy = 1; const std::string& text : texts) {
        EXPECT_EQ(Preferences::Get().GetString("PlayerData.unreadable" + std::to_string(copy++)), text);
    }
}

TEST_F(PlayerDataTest, AnUnknownTowerTypeIsHiddenButNotLost) {
    RestartWith(R"({"towerStatistics": [
        {"type": 11, "totalDamage": 1}, {"type": 2, "totalDamage": 2}, {"type": -7, "totalDamage": 3}]})");
    // Types 11 and -7 match no tower, so only the LASER record is shown to callers.
    EXPECT_THAT(PlayerDataService::data->GetTowerStatistic(), ElementsAre(FieldsAre(LASER, 2)));
    PlayerDataService::Save();
    // The record with type 11 is written back with its damage unchanged.
    EXPECT_THAT(Preferences::Get().GetString("PlayerData"), testing::HasSubstr(R"({"type":11,"totalDamage":1})"));
}

TEST_F(PlayerDataTest, MissingThresholdsHaveHarmlessValues) {
    EXPECT_EQ(GameUnlockTresholdsService::GetPointsToOneXP(), 1);
    EXPECT_EQ(GameUnlockTresholdsService::GetUnlockAtLevelOfTower(GUN), 0);
    // From the first LASER row; the second one says 2.
    EXPECT_EQ(GameUnlockTresholdsService::GetUnlockAtLevelOfTower(LASER), 1);
}

// Each is told once as the game starts, and no level is played with them.
TEST_F(GameTest, ThresholdsThatWouldLockOrWipeProgressAreRefused) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"pointsToOneXP": 7})", R"(GameUnlockTresholds.json: "towerTresholds" is missing)"},
        {R"({"towerTresholds": {}})", "GameUnlockTresholds.json: towerTresholds: expected a list"},
        // Saved damage is held to the last threshold.
        {R"({"towerTresholds": [{"type": "GUN", "damageToUnlockUpgrade": [30, -1]}]})",
         "GameUnlockTresholds.json: towerTresholds[0].damageToUnlockUpgrade[1]: expected a number from 0 to"},
        {R"({"towerTresholds": [{"type": "GUN", "unlockAtLevel": 1001}]})",
         "GameUnlockTresholds.json: towerTresholds[0].unlockAtLevel: expected a number from 0 to 1000"},
    };
    for (const auto& [thresholds, error] : cases) {
        SCOPED_TRACE(thresholds);
        // The thresholds are read at the start, so the running game has to end before they are
        // replaced.
        Quit();
        AddAsset("Levels/GameUnlockTresholds.json", thresholds);
        log.ExpectError(error);
        Play();
        // The game itself starts and stays in the menu; it is entering a level that fails.
        EXPECT_THROW(Play().Level("Levels/Levels/Default_Level"), PlaytestError);
        EXPECT_EQ(State().scene, "Menu");
    }
    Quit();
    // The outermost values that are still accepted: level 1000, where 1001 was refused above, and
    // damage from 0 up to the greatest int.
    AddAsset("Levels/GameUnlockTresholds.json", R"({"towerTresholds": [
        {"type": "GUN", "unlockAtLevel": 1000, "damageToUnlockUpgrade": [0, 2147483647]}]})");
    Play().Level("Levels/Levels/Default_Level");
    EXPECT_EQ(GameUnlockTresholdsService::GetMaxLevel(), 1000);
}

}  // namespace
}  // namespace hexward
