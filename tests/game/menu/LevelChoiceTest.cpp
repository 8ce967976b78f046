/*
 * Walks from the start button through the difficulty chooser to the list of levels, and on into a
 * level. Each test writes its own planet and level files, opens the list by taps, and then looks
 * at the dialogs, the rows or the scene reached. The list lies over the chooser, so closing has to
 * go back one dialog at a time. Scores come from Preferences, under the uuid of the level.
 */
#include "MenuTest.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "game/dialogs/LevelButtonController.h"
#include "game/dialogs/LevelsBasicModeController.h"
#include "game/model/Game.h"
#include "game/services/TowerService.h"

namespace hexward {
namespace {

using namespace testing;

class LevelChoiceTest : public MenuTest {
protected:
    // Starts the game if it is not running yet, so options have to be set before. The wait lets
    // the list finish coming in.
    void OpenList(int levels) {
        AddPlanets("Levels/BasicMode/Easy", PlanetWith(levels));
        Run("tap Start Game\n tap Easy\n wait 1.2");
    }

    // Each is followed by its spacer.
    static SceneObject& Row(std::size_t index) { return Named("Rows").Child(2 * index); }
};

TEST_F(LevelChoiceTest, EachDifficultyLeadsToItsOwnLevels) {
    const std::array modes = {"Easy", "Medium", "Hard"};
    // The lists differ in length, 1, 2 and 3 levels, so that a difficulty that opened another's
    // list would show by its number of rows.
    for (int i = 0; i < 3; ++i) AddPlanets(std::string("Levels/BasicMode/") + modes[i], PlanetWith(i + 1));
    for (int i = 0; i < 3; ++i) {
        Quit();
        Run(fmt::format("tap Start Game\n tap {}\n wait 1.2", modes[i]));
        EXPECT_EQ(Named("Rows").GetChildren().size(), 2u * (i + 1));
        // The last level of each list is chosen: Medium, for instance, leads to "row2", which the
        // list of Easy does not hold.
        Run(fmt::format("tap Level {}\n wait 0.2", i + 1));
        EXPECT_EQ(State().scene, "Level");
        EXPECT_EQ(Game::CurrentLevel().uuid, fmt::format("row{}", i + 1));
        EXPECT_THAT(State().dialogs, Not(Contains(AnyOf("LEVELS_BASIC_MODE", "LEVEL_STUDIO"))));
    }
}

TEST_F(LevelChoiceTest, TheListCanBeLeftAndThenTheChooser) {
    OpenList(3);
    // Both dialogs have a control named Close, so this one is looked up below the chooser. It is
    // shut while the list lies over it.
    const Button& close = Named("Difficulties").FindBelow("Close")->Get<Button>();
    EXPECT_FALSE(close.interactable);
    EXPECT_THAT(State().dialogs, ElementsAre("LEVELS_BASIC_MODE", "LEVEL_STUDIO"));
    Run("tap Close");
    EXPECT_TRUE(close.interactable);

    // A second list is refused, which is an empty answer too.
    Run("wait 1.2\n tap Easy");
    Named("Difficulties").Get<LevelsBasicModeController>().OnSelectEasy();
    EXPECT_TRUE(close.interactable);
    EXPECT_THAT(State().dialogs, SizeIs(2));

    // The first Close leaves the list and the second the chooser, with time for each to go.
    Run("wait 1.2\n tap Close\n wait 1.2\n tap Close\n wait 1");
    EXPECT_THAT(State().dialogs, IsEmpty());
    EXPECT_TRUE(CanPress("Start Game"));
}

TEST_F(LevelChoiceTest, TheSheetGrowsWithItsLevels) {
    // A list with no level is refused, as nothing could be chosen from it.
    for (const auto& [levels, height] : {std::pair{1, 640}, {2, 960}, {3, 1720}, {6, 1720}}) {
        Quit();
        OpenList(levels);
        const Rect sheet = Named("LEVEL_STUDIO").At("Panel").Get<UiRect>().ScreenRect();
        EXPECT_EQ(sheet, (Rect{0, 0, 1080, static_cast<float>(height)})) << levels << " levels";
    }
}

TEST_F(LevelChoiceTest, OnlyAWinThatScoredGreysItsRow) {
    Play();
    Preferences::Get().SetInt("row1", 12450);
    // A stored zero counts as no score, so the second row must look like the third, which has no
    // entry at all.
    Preferences::Get().SetInt("row2", 0);
    OpenList(3);
    EXPECT_THAT(State().texts, IsSupersetOf({"Level 1", "Scores: 12,450", "1", "17", "1,250$"}));
    EXPECT_THAT(State().texts, Contains(StartsWith("Scores")).Times(1));

    const Color grey{0.5f, 0.5f, 0.5f, 1};
    EXPECT_EQ(Row(0).Get<Image>().color, grey);
    EXPECT_NE(Row(1).Get<Image>().color, grey);
    EXPECT_NE(Row(2).Get<Image>().color, grey);
    Row(0).ForEachInTree([](SceneObject& part) {
        if (const auto* label = part.Find<Label>()) {
            EXPECT_EQ(label->color, (Color{0.2f, 0.2f, 0.2f, 1})) << label->text;
        }
    });
    // A grey row only marks a level as won, and it can still be played again.
    Run("tap Level 1\n wait 0.2");
    EXPECT_EQ(State().scene, "Level");
}

TEST_F(LevelChoiceTest, DragAndWheelScrollWithoutChoosing) {
    options.mouse = true;
    OpenList(7);
    Hand& hand = Play().hand;
    // It begins and ends on one row, which moves along with the pointer.
    hand.Drag({600, 300}, {600, 1500});
    Run("wait 2");
    EXPECT_EQ(State().scene, "Menu");
    EXPECT_TRUE(CanPress("Level 7"));
    EXPECT_FALSE(CanPress("Level 1"));

    hand.TurnWheel({0, 20});
    EXPECT_TRUE(CanPress("Level 1"));
    EXPECT_FALSE(CanPress("Level 7"));
}

TEST_F(LevelChoiceTest, ABadLevelCostsOneErrorAndItsOwnRow) {
    // Called for the file Levels/Row1 that it writes, and the record that it returns is not
    // needed.
    PlanetWith(1);
    AddAsset("Levels/Broken.json", R"({"uuid": "broken", "life": "many"})");
    // One file exists but has text where "life" needs a number, and the other does not exist.
    // Either is listed first, so the good level has to survive a failure before it.
    for (const std::string bad : {"Broken", "Missing"}) {
        Quit();
        log.ExpectError(bad);
        AddPlanets("Levels/BasicMode/Easy",
                   R"({"planetPrefab": "Planets/Amber", "levels": ["Levels/)" + bad + R"(", "Levels/Row1"]})");
        Run("tap Start Game\n tap Easy\n tap Level 1\n wait 0.2");
        EXPECT_EQ(State().scene, "Level");
        EXPECT_EQ(State().errors, 1);
    }
}

TEST_F(LevelChoiceTest, ABadDifficultyDoesNotShutThePlayerIn) {
    // This writes {"planets": []}, a well-formed file with nothing to choose from.
    AddPlanets("Levels/BasicMode/Hard", "");
    log.ExpectError("Hard");
    // A single Close has to be enough: no list was opened, and the chooser's own button must not
    // stay shut.
    Run("tap Start Game\n tap Hard\n tap Close");
    EXPECT_THAT(State().dialogs, IsEmpty());
}

TEST_F(LevelChoiceTest, TowerIconsFollowTheCatalogueAndTheAllowedTypes) {
    OpenList(2);
    const auto iconsOf = [this](SceneObject& row, const std::vector<TowerType>& allowed) {
        row.Get<LevelButtonController>().GenerateTowers(ReadSettingsFile(TowerService::DefaultConfigFile), allowed);
        Play().Step();
        std::vector<std::string_view> sprites;
        for (const auto& icon : row.At("Towers").GetChildren()) sprites.push_back(icon->Get<Image>().sprite.Path());
        return sprites;
    };
    // FLAME is asked for first but shown second, as the order is the catalogue's and the allowed
    // types only filter it.
    EXPECT_THAT(iconsOf(Row(0), {TowerType::FLAME, TowerType::GUN}), ElementsAre("Sprites/GUN_1", "Sprites/FLAME_1"));
    // An empty list of allowed types means no restriction, not a level without towers.
    EXPECT_THAT(iconsOf(Row(1), {}), SizeIs(TowerService::GetTowers().size()));
}

}  // namespace
}  // namespace hexward
