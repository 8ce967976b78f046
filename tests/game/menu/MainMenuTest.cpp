/*
 * Tests the main menu itself: its dialogs, saved settings, level bar, warp effect and emblem. Most
 * tests act through named controls and read back State() or the scene's objects. Those that
 * prepare files call Quit first, as the next Run or Play then starts a fresh game that reads them.
 * Preferences and player data outlive a scene, so loading "Menu" again shows what the menu makes
 * of their present values.
 */
#include "MenuTest.h"
#include "engine/app/Application.h"
#include "engine/prefs/FileLock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/menu/MenuController.h"
#include "game/services/PlayerDataService.h"

#include <filesystem>

namespace hexward {
namespace {

using namespace testing;
using MainMenuTest = MenuTest;

TEST_F(MainMenuTest, OneDialogAtATimeAndAWayOut) {
    Run("tap Start Game");
    auto& menu = Named("Canvas").Get<MenuController>();
    // Called directly, so that the menu itself has to refuse a second dialog, and not merely a
    // cover over its buttons.
    menu.OnClickStartGame();
    menu.OnClickSettings();
    EXPECT_THAT(State().dialogs, ElementsAre("LEVELS_BASIC_MODE"));
    EXPECT_FALSE(Application::Get().IsQuitRequested());
    Run("tap Close\n tap Quit");
    EXPECT_TRUE(Application::Get().IsQuitRequested());
}

// The menu could not be shown without one of its effects, and a blank screen could not be left.
TEST_F(MainMenuTest, ABadLookOfItsEffectsIsToldOnceAndTheGameEnds) {
    // In turn: an array in place of the object, emitters that are no array, and a size that names
    // something undefined.
    for (const char* look : {"[]", R"({"emitters": {}})", R"({"emitters": [{"size": "Missing"}]})"}) {
        SCOPED_TRACE(look);
        Quit();
        AddAsset("Effects/Looks/menu_warp.json", look);
        log.ExpectError("Effects/Looks/menu_warp.json:");
        Play();
        EXPECT_TRUE(Application::Get().IsQuitRequested());
        EXPECT_EQ(State().errors, 1);
    }
}

TEST_F(MainMenuTest, SettingsOutlastTheRun) {
    options.preferencesFile = folder.Path("preferences.json");
    // Two taps bring Fps back to off, while MeshDeform stays on after one. The default of -1 below
    // tells a saved 0 from a value that was never saved.
    Run("tap Settings\n tap Fps\n tap MeshDeform\n tap Fps");
    EXPECT_EQ(Preferences::Get().GetInt("FPS", -1), 0);
    EXPECT_EQ(Preferences::Get().GetInt("MESH_DEFORM", -1), 1);
    // The settings have to come from the file now, as the run that set them is over.
    Quit();
    Run("tap Settings\n wait 1");
    EXPECT_FALSE(Named("Fps").Get<Toggle>().IsOn());
    EXPECT_TRUE(Named("MeshDeform").Get<Toggle>().IsOn());
}

// A copy that finds the lock held, and one that cannot open it at all: neither may write over what another copy saves.
TEST_F(MainMenuTest, ACopyThatSavesNothingTellsThePlayerOnceAndWhy) {
    const std::string saved = R"({"FPS": 1, "PlayerData": "{\"level\":3,\"xpToNextLevel\":100}"})";
    options.preferencesFile = folder.Path("preferences.json");
    const std::string lock = options.preferencesFile + ".lock";
    // Declared outside the loop, so that the lock taken in the first case is still held while that
    // case plays.
    FileLock first;
    const struct {
        // ASSERT_FALSE can only stand in a function that returns void, and on failure it leaves
        // just that function.
        std::function<void()> make;
        std::string title, why, warning;
    } cases[] = {
        // As the first copy holds it.
        {[&] { ASSERT_FALSE(first.Take(lock)); }, "Already running",
         "Hexward is open in another window too, and that one keeps your progress in " + options.preferencesFile + ".",
         "Another copy of the game is using"},
        // A lock that leads elsewhere is never opened.
        {[&] { std::filesystem::create_symlink(folder.Path("elsewhere"), lock); }, "Not saving",
         "Hexward may not open its lock file " + lock +
             ", which tells whether it is open in another window too. A run as another user may have left it.",
         "another copy of the game may be using"},
    };
    for (const auto& [make, title, why, warning] : cases) {
        SCOPED_TRACE(title);
        Quit();
        folder.Write("preferences.json", saved);
        // Removes the lock of the case before, or the symlink could not be created under that
        // name.
        std::filesystem::remove(lock);
        make();

        Run("wait 1");
        EXPECT_THAT(State().dialogs, ElementsAre("ALERT"));
        // The stored progress is still read and shown, though this copy will save nothing.
        EXPECT_THAT(State().texts, IsSupersetOf(std::vector<std::string>{"level 3", title, why}));
        Run("tap OK\n tap Settings\n tap Fps");
        // The change holds in memory for this run, and the comparison of the file below shows that
        // it went no further.
        EXPECT_EQ(Preferences::Get().GetInt("FPS", -1), 0);
        PlayerDataService::Save();
        // A second visit to the menu within the run must not bring the alert back.
        Scenes::Get().Load("Menu");
        Run("wait 1");
        EXPECT_THAT(State().dialogs, IsEmpty());
        EXPECT_EQ(folder.Read("preferences.json"), saved);
        EXPECT_THAT(log.Warnings(), Contains(HasSubstr(warning)).Times(1));
    }
}

TEST_F(MainMenuTest, TheBarShowsTheWayToTheNextLevel) {
    Play();
    // A player at level 2 is on the way to level 3, so the span of that level is what the bar
    // measures.
    const int span = PlayerDataService::GetXpToLevel(3);
    // The share is 1 - missing / span: with a span of 100 and 25 missing it is 0.75. Twice the
    // span would give -1, which has to be held at 0.
    for (const auto& [missing, share] : {std::pair{span / 4, 0.75f}, {span, 0.0f}, {span * 2, 0.0f}}) {
        PlayerDataService::data = ScriptablePlayerData{.level = 2, .xpToNextLevel = missing};
        Scenes::Get().Load("Menu");
        Play().Step();
        EXPECT_THAT(State().texts, Contains("level 2"));
        EXPECT_NEAR(Named("Progress").scale.x, share, 0.001) << missing << " missing";
    }
}

TEST_F(MainMenuTest, TheWarpStaysBehindTheStartButton) {
    Run("wait 0.1");
    const Vec3 home = Named("Warp").WorldPosition();
    EXPECT_TRUE(Named("Warp").IsActive());
    EXPECT_EQ(home, Named("Start Game").Get<UiRect>().WorldPosition());
    // The warp has to move down with the home screen, or it would shine behind the planets, and
    // then return to exactly where it was.
    Run("tap Planets\n wait 2");
    EXPECT_LT(Named("Warp").WorldPosition().y, home.y - 5);
    Run("tap Back\n wait 1");
    EXPECT_EQ(Named("Warp").WorldPosition(), home);
    EXPECT_EQ(Named("Stars").Get<VisualEffect>().GetInt("SpawnCount"), 100);
}

TEST_F(MainMenuTest, TheEmblemMakesOneHalfTurnAtAnyFrameRate) {
    // Frames last 50, about 17 and 1 milliseconds here, so a turn made of fixed steps per frame
    // would end at different angles.
    for (const int fps : {20, 60, 1000}) {
        Quit();
        options.fps = fps;
        Run("wait 0.1");
        // The emblem's own upward direction: y is 1 when upright and -1 after a half turn, and a
        // positive x leans to the right.
        const auto top = [] { return Named("Emblem").rotation * Vec3{0, 1, 0}; };
        const Vec2 centre = Named("Emblem").Get<UiRect>().ScreenRect().Centre();
        Play().hand.Tap(centre);
        Run("wait 0.05");
        EXPECT_GT(top().x, 0.01f) << "clockwise, at " << fps;
        // A tap during the turn has to be ignored. If it added a half turn of its own, the emblem
        // would end upright.
        Play().hand.Tap(centre);
        Run("wait 3");
        EXPECT_NEAR(top().y, -1, 0.01) << fps;
        Play().hand.Tap(centre);
        Run("wait 3");
        // The second half turn completes the circle, and the tolerance is doubled as the errors of
        // both turns can add up.
        EXPECT_NEAR(top().y, 1, 0.02) << fps;
    }
}

}  // namespace
}  // namespace hexward
