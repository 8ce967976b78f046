/*
 * Opens dialogs through the dialog service or by the player's input, moves the game on by fixed
 * waits and checks what is left behind. A dialog opened by the fixture's `Open` runs alongside the
 * test and puts its answer into `answers` when it ends, so a test gives the closing time before it
 * compares them. The clock's time scale tells whether the level is stopped, and the children of
 * the dialog canvas tell whether a dialog's object is gone.
 */
#include "engine/core/Clock.h"
#include "engine/scene/Scenes.h"
#include "game/dialogs/DialogFixture.h"
#include "game/dialogs/DialogService.h"
#include "game/model/Game.h"

namespace hexward {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class DialogTest : public DialogFixture {
protected:
    void SetUp() override { Play(); }

    static DialogService& Service() { return *Game::dialogService; }
    static float TimeScale() { return Clock::Get().timeScale; }

    // In the order the dialogs end, not the order they open; `nullopt` stands for one that ended
    // without an answer.
    std::vector<std::optional<std::string>> answers;
};

// With a gun on the board below each of its buttons.
TEST_F(DialogTest, PauseStopsTheGameAfterItsZoomAndEveryWayOutResumesIt) {
    LoadHall();
    const std::pair<const char*, std::optional<std::string>> ways[] = {
        {"Resume", std::nullopt}, {"Restart", "RESTART"}, {"Exit", "EXIT"}};
    for (const auto& [button, answer] : ways) {
        SCOPED_TRACE(button);
        answers.clear();
        Open(Service().OpenStopGame(Dialogs()), answers);
        // The two waits bracket the stop: 0.6 seconds after the opening the clock still runs, at
        // 0.8 it stands.
        Play().Wait(0.6);
        EXPECT_EQ(TimeScale(), 1);
        Play().Wait(0.2);
        EXPECT_EQ(TimeScale(), 0);

        const Vec2 place = FindControl(button).value().screenRect.Centre();
        // A tap that leaked through to the board would select this gun, and the checks on
        // `selectedTower` would show it.
        GunBelow(place);
        Play().Tap(button);
        EXPECT_EQ(TimeScale(), 1);
        EXPECT_FALSE(Service().isSomeDialogOpen());
        EXPECT_FALSE(Game::selectedTower.isSelected);
        EXPECT_FALSE(FindControl("Resume")) << "a dialog on its way out takes no more taps";
        Play().hand.Tap(place);
        EXPECT_FALSE(Game::selectedTower.isSelected) << "a dialog on its way out lets no tap through to the board";
        Play().Wait(0.6);
        EXPECT_THAT(answers, ElementsAre(answer));
        EXPECT_THAT(Dialogs().GetChildren(), IsEmpty());
    }
}

TEST_F(DialogTest, TheTutorialFromThePauseSetsTheGameGoingUnderItsFirstPage) {
    LoadHall();
    Run("key escape\n wait 0.8");
    ASSERT_EQ(TimeScale(), 0);

    Play().Tap("Tutorial");
    EXPECT_EQ(TimeScale(), 1);
    Play().Wait(1);
    EXPECT_EQ(State().scene, "Level") << "the pause's opener leaves the level alone";
    EXPECT_THAT(State().dialogs, ElementsAre("ALERT"));
}

TEST_F(DialogTest, TheSoundButtonStoresTheSettingAndSwapsItsIcon) {
    Open(Service().OpenStopGame(Dialogs()), answers);
    for (const bool muted : {true, false}) {
        Play().Tap("Sound");
        EXPECT_EQ(Game::GetMuteState(), muted);
        EXPECT_EQ(Dialogs().FindBelow("Mute")->IsActive(), muted);
        EXPECT_EQ(Dialogs().FindBelow("UnMute")->IsActive(), !muted);
    }
}

TEST_F(DialogTest, AKindOpensOnceAtATime) {
    Open(Service().OpenSettings(Dialogs()), answers);
    // The second opening ends without an answer while the first dialog is still up, so its
    // `nullopt` comes before the first one's "EXIT".
    Open(Service().OpenSettings(Dialogs()), answers);
    EXPECT_EQ(Dialogs().GetChildren().size(), 1u);

    Play().Tap("Close");
    Play().Wait(0.6);
    EXPECT_THAT(answers, ElementsAre(std::nullopt, "EXIT"));
    EXPECT_THAT(Dialogs().GetChildren(), IsEmpty());
}

TEST_F(DialogTest, AWinClosesAPauseThatHasNotYetStoppedTheGame) {
    // Both leads end before the pause would stop the clock. The wait of a second after the win
    // runs past that moment, so a stop left pending would show in the time scale.
    for (const double lead : {0.0, 0.4}) {
        answers.clear();
        Open(Service().OpenStopGame(Dialogs()), answers);
        Play().Wait(lead);
        Open(Service().OpenWinGame(Dialogs(), 12345, 60), answers);
        Play().Wait(1);
        EXPECT_EQ(TimeScale(), 1);
        EXPECT_THAT(State().dialogs, ElementsAre("WIN_GAME"));

        Play().Tap("Exit");
        Play().Wait(1);
        EXPECT_THAT(answers, ElementsAre(std::nullopt, "EXIT"));
        EXPECT_THAT(State().texts, Contains("12345")) << "it stays until the scene changes";
    }
}

TEST_F(DialogTest, TheWinShowsThePlayTimeInItsTwoLargestUnits) {
    // Smaller units are cut off, not rounded: 425.9 is 7 * 60 + 5.9 and reads 07m 05s, 3723 is
    // 3600 + 2 * 60 + 3 and reads 01h 02m. The hours start again after a day, so 25 of them read
    // 01h.
    const std::pair<double, const char*> cases[] = {
        {425.9, "07m 05s"}, {3599, "59m 59s"}, {3723, "01h 02m"}, {25 * 3600, "01h 00m"}};
    for (const auto& [seconds, text] : cases) {
        Open(Service().OpenWinGame(Dialogs(), 0, seconds), answers);
        Play().Tap("Exit");
        EXPECT_THAT(State().texts, Contains(text));
    }
}

TEST_F(DialogTest, GameOverStopsTheGameOnceItIsOnScreen) {
    Open(Service().OpenGameOver(Dialogs()), answers);
    Play().Wait(0.5);
    EXPECT_EQ(TimeScale(), 1);
    Play().Wait(1);
    EXPECT_EQ(TimeScale(), 0);

    Play().Tap("Try Again");
    Play().Wait(0.6);
    EXPECT_THAT(answers, ElementsAre("TRY_AGAIN"));
    EXPECT_THAT(Dialogs().GetChildren(), IsEmpty());
}

TEST_F(DialogTest, NoKindStaysOpenAfterItsSceneOrAFailedOpening) {
    Open(Service().OpenStopGame(Dialogs()), answers);
    // The scene goes while the pause is still unanswered, so its kind has to be freed without any
    // button.
    Scenes::Get().Load("Menu");
    Play().Step();
    EXPECT_FALSE(Service().isSomeDialogOpen());

    // The layouts are read as the game starts.
    Quit();
    AddAsset("UI/PanelSettings.json", R"({"name": "NoController", "UiRect": {}})");
    // The replaced panel has no controller for the settings, so their opening fails; the kind must
    // be free again and no half-built object may stay on the canvas.
    log.ExpectError("UI/PanelSettings.json: lacks SettingsDialogController");
    Play();
    Open(Service().OpenSettings(Dialogs()), answers);
    Play().Step();
    EXPECT_FALSE(Service().isSomeDialogOpen());
    EXPECT_THAT(Dialogs().GetChildren(), IsEmpty());
}

}  // namespace
}  // namespace hexward
