/*
 * Opens alerts, the tutorial and unlock messages over a running level, and checks what they show,
 * where it lies, how they are answered and what is left afterwards. The AlertTest cases load the
 * level themselves, so that one of them can set the window size first, and Alert() gathers the
 * replies in a shared list. A backdrop, box, highlight and pointer are siblings below Dialogs(),
 * so the names found there tell whether a dialog took all its pieces along. The MessageTest cases
 * bring messages into the middle of placing a tower.
 */
#include "engine/ui/Image.h"
#include "game/board/MouseZoneController.h"
#include "game/dialogs/DialogFixture.h"
#include "game/dialogs/MessageService.h"
#include "game/model/GameEvents.h"

namespace hexward {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Strict on every side, so boxes that merely share an edge do not meet: 0 to 10 and 10 to 20 fail
// on 10 < 10.
bool Meet(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Two opposite corners are enough for upright boxes. Each is pulled in by 0.1, so that rounding or
// a shared edge does not count as sticking out.
bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.Contains(Vec2{inner.x, inner.y} + 0.1f) &&
           outer.Contains(Vec2{inner.x + inner.width, inner.y + inner.height} - 0.1f);
}

Rect BoxOf(const SceneObject& object) {
    return object.Get<UiRect>().ScreenRect();
}

std::vector<std::string> NamesBelow(const SceneObject& parent) {
    std::vector<std::string> names;
    for (const auto& child : parent.GetChildren()) names.push_back(child->name);
    return names;
}

class AlertTest : public DialogFixture {
protected:
    void Alert(AlertConfig config, bool onlyOne = false) {
        Open(Game::dialogService->OpenAlert(Dialogs(), std::move(config), onlyOne), answers);
    }

    void StartTutorial() { Run("key escape\n tap Tutorial\n wait 1"); }

    // In the order in which the replies come. An empty one came without a button.
    std::vector<std::optional<std::string>> answers;
};

TEST_F(AlertTest, BuildsItsBodyInOrderAndShowsNothingUnasked) {
    LoadHall();
    // The cursor has an animation but no position, and neither a background nor a highlight is
    // asked for, so the alert has no siblings.
    Alert({.description = R"(one<br><img src="missing" height="70">two)", .cursor = {CursorAnimation::LEFT_TO_RIGHT}});
    Play().Wait(1);
    EXPECT_THAT(NamesBelow(Dialogs()), ElementsAre("Alert"));
    EXPECT_THAT(NamesBelow(Dialogs().At("Alert/Box")),
                ElementsAre("Title", "Text", "Break", "Picture", "Text", "Close", "Footer"));
    EXPECT_FLOAT_EQ(BoxOf(Dialogs().At("Alert/Box/Picture")).height, 70);
}

TEST_F(AlertTest, StackedAlertsAnswerOneByOneAndTakeTheirPiecesWithThem) {
    LoadHall();
    const AlertConfig config{
        .showBackground = true, .rainbowRect = {{0, 0, 9, 9}}, .cursor = {.cursorPosition = {9, 9}}};
    Alert(config);
    Alert(config);
    // With onlyOne set while others are open, this alert is not added. It answers nullopt before
    // any button is tapped, which is why that comes first in the answers.
    Alert(config, true);
    Run("tap Confirm\n wait 1");
    EXPECT_THAT(NamesBelow(Dialogs()), ElementsAre("Backdrop", "Alert", "Highlight", "Pointer"));
    Run("tap Close\n wait 1");
    EXPECT_THAT(answers, ElementsAre(std::nullopt, "NEXT", "CLOSE"));
    EXPECT_THAT(NamesBelow(Dialogs()), IsEmpty());
}

TEST_F(AlertTest, DamagedMarkupIsAnErrorThatLeavesNothingInTheWay) {
    LoadHall();
    // The error has to be announced before the call that logs it. Both alerts ask for a backdrop,
    // which would stay over the level if a failed alert left its pieces behind.
    log.ExpectError("closing quote");
    Alert({.description = R"(<img src="life>)", .showBackground = true, .cursor = {.cursorPosition = {9, 9}}});
    log.ExpectError("leads out of the assets");
    Alert({.description = R"(<img src="../../../x">)", .showBackground = true});
    Play().Wait(0.1);
    EXPECT_THAT(NamesBelow(Dialogs()), IsEmpty());
    EXPECT_THAT(State().dialogs, IsEmpty());
}

TEST_F(AlertTest, ItsButtonStaysInReachWhateverTheBody) {
    LoadHall();
    // Two bytes that are not valid UTF-8, a word of 9000 letters with no space to break at, and a
    // height close to the largest int.
    Alert({.description = "\xff\xc3" + std::string(9000, 'w') + R"(<img src="life" height="2000000000">)"});
    Run("tap Confirm");
    EXPECT_THAT(answers, ElementsAre("NEXT"));
}

TEST_F(AlertTest, EveryTutorialPageFitsTheScreenAndPointsAtItsControl) {
    for (const WindowSize size : {WindowSize{540, 960}, {540, 1200}, {768, 1024}, {1920, 1080}}) {
        // Set before the level loads. Quit at the end of the round lets the next size start
        // afresh.
        options.size = size;
        LoadHall();
        StartTutorial();
        const Rect screen{0, 0, 1080, Screen::Get().Size().y};
        // One entry for each page, in the order of the tour, since Confirm leads from one to the
        // next. The first page points at no control.
        for (const std::string control : {"", "Start", "Towers", "More Towers", "Lives", "Money"}) {
            SCOPED_TRACE(fmt::format("{}x{} {}", size.width, size.height, control));
            const SceneObject& box = Dialogs().At("Alert/Box");
            EXPECT_TRUE(Encloses(screen, BoxOf(box)));
            for (const auto& block : box.GetChildren()) {
                if (block->name != "Picture") continue;
                EXPECT_TRUE(block->Get<Image>().sprite);
                EXPECT_GT(BoxOf(*block).height, 120);
            }
            if (!control.empty()) {
                const Rect frame = BoxOf(Dialogs().At("Highlight"));
                const Rect pointer = BoxOf(Dialogs().At("Pointer"));
                const Rect target = BoxOf(*SceneObjectAt("Canvas").FindBelow(control));
                EXPECT_TRUE(Encloses(frame, target));
                // The pointer need only come near the frame, which is grown by 20 on each side,
                // hence by 40 in width and height. Its centre stays off the control, which would
                // otherwise be hidden, and the text box may cover neither frame nor pointer.
                EXPECT_TRUE(Meet(pointer, {frame.x - 20, frame.y - 20, frame.width + 40, frame.height + 40}));
                EXPECT_FALSE(target.Contains(pointer.Centre()));
                EXPECT_FALSE(Meet(BoxOf(box), frame) || Meet(BoxOf(box), pointer));
            }
            Run("tap Confirm\n wait 1");
        }
        EXPECT_THAT(NamesBelow(Dialogs()), IsEmpty());
        Quit();
    }
}

// The header settles once the board is drawn, which may come after the tour began.
TEST_F(AlertTest, TheTutorialFramesTheHeaderWhereItIsWhenItsPagesCome) {
    LoadHall();
    StartTutorial();
    SceneObjectAt("Canvas/Header").Get<UiRect>().anchoredPosition.y -= 150;
    // Four confirmations pass the opening page, Start, Towers and More Towers, so the page now
    // open is the one for Lives. Its frame must follow the header, which moved after the tour
    // began.
    Run("tap Confirm\n wait 1\n tap Confirm\n wait 1\n tap Confirm\n wait 1\n tap Confirm\n wait 1");
    EXPECT_TRUE(Encloses(BoxOf(Dialogs().At("Highlight")), BoxOf(*SceneObjectAt("Canvas").FindBelow("Lives"))));
}

TEST_F(AlertTest, TheTutorialAndMessagesEndWithTheLevel) {
    LoadHall();
    StartTutorial();
    MessageService::UnlockedNewTower(TowerType::LASER);
    // Loads the level again with the tour open and a message just sent. Neither may carry over.
    LoadHall();
    EXPECT_THAT(State().dialogs, IsEmpty());

    StartTutorial();
    // Opened over the tour, this dialog takes its place instead of stacking on it.
    Open(Game::dialogService->OpenGameOver(Dialogs()), answers);
    Play().Wait(1);
    EXPECT_THAT(State().dialogs, ElementsAre("GAME_OVER"));
}

using MessageTest = AnyPointerTest;
INSTANTIATE_TEST_SUITE_P(Pointers, MessageTest, testing::Bool(), PointerName);

TEST_P(MessageTest, SeveralAtOnceAreAllDismissed) {
    MessageService::UnlockedNewTower(TowerType::SNIPER);
    GameEvents::towerUnlockLevel.Publish({TowerType::LASER, 2});
    Play().Wait(1.2);
    // Texts of both messages are found at once, so the second does not wait for the first to be
    // answered.
    EXPECT_THAT(State().texts,
                IsSupersetOf({"You unlocked new TOWER", "SNIPER", "You unlocked new LASER level", "LEVEL 2"}));
    // The last child is the newest message. Its picture is chosen by tower and level, here LASER
    // and 2.
    EXPECT_EQ(Dialogs().GetChildren().back()->At("Box/Picture").Get<Image>().sprite.Path(), "Sprites/LASER_2");

    // No OK is tapped before this, yet both messages must be gone once it has run.
    Run("build GUN 0 4");
    EXPECT_THAT(NamesBelow(Dialogs()), IsEmpty());
}

TEST_P(MessageTest, AnsweringOneWhileCarryingATowerBuildsNothing) {
    Hand& hand = Play().hand;
    hand.PickUp(FindControl("GUN")->screenRect.Centre());
    hand.PutDown(kCorridor);
    MessageService::UnlockedNewTower(TowerType::SNIPER);
    // The tap belongs to the message alone: it neither drops the carried tower nor ends the
    // placement, so the tap on (0, 4) below still builds.
    Run("tap OK\n wait 1");
    EXPECT_THAT(State().towers, IsEmpty());

    hand.Tap(hand.AimAt({0, 4}));
    EXPECT_TRUE(TowerAt({0, 4})) << "the tower was still in hand";
}

TEST_P(MessageTest, OneAtAnyMomentOfAPlacementLeavesTheGamePlayable) {
    // Pays for a tower in each of the sixty rounds.
    GameEvents::addMoney.Publish(10'000);
    for (int frames = 0; frames < 60; ++frames) {
        SCOPED_TRACE(frames);
        Run("tap More Towers");
        // The delay grows by a sixtieth of a second each round, from 0 to 59/60, so 30 gives 0.5.
        // The message thus comes up at a different moment of the build that follows.
        After(Scenes::Get().SceneLifetime(), frames / 60.0, [] { MessageService::UnlockedNewTower(TowerType::FLAME); });
        Run("build GUN 0 4\n wait 1\n sell 0 4\n wait 0.5");
        // The rounds share one level, so each must leave it as it was: a tower, dialog or
        // placement left over would spoil the next.
        ASSERT_THAT(State().towers, IsEmpty());
        ASSERT_THAT(State().dialogs, IsEmpty());
        ASSERT_FALSE(MouseZoneController::isCreatingTowerPhase());
    }
}

TEST_F(AlertTest, ADoubleTapOnStackedAlertsClosesOneAndReachesNothingBelow) {
    LoadHall();
    Alert({.description = "one"});
    Alert({.description = "two"});
    Play().Wait(1);
    // Kept from before the first tap, so that both taps land on the same spot even while the upper
    // alert is closing.
    const Vec2 confirm = FindControl("Confirm").value().screenRect.Centre();
    // A gun under the button would be selected by any tap that went through the alerts.
    GunBelow(confirm);

    Play().hand.Tap(confirm);
    Play().hand.Tap(confirm);
    Play().Wait(1);
    // The upper alert, "two", took the first tap. The second tap may not answer "one", which is
    // still open.
    EXPECT_THAT(answers, ElementsAre("NEXT"));
    EXPECT_THAT(State().dialogs, ElementsAre("ALERT"));
    EXPECT_THAT(State().texts, testing::Contains("one"));
    EXPECT_FALSE(Game::selectedTower.isSelected);
}

}  // namespace
}  // namespace hexward
