/*
 * Plays taps and keys against the board and the controls above it, and checks which tower is
 * selected afterwards. The outcome is read from the select and unselect events or from
 * Game::selectedTower, which the tests also set by publishing selectTower. CellUnder links screen
 * and board: a tower built on the cell it returns is the one that a press would pick if it went
 * through the control. It depends on the camera, so the camera has to be in place before it is
 * called.
 */
#include "TowerTest.h"
#include "engine/graphics/VisualEffect.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/board/MouseZoneController.h"
#include "game/dialogs/MessageService.h"
#include "game/model/Game.h"
#include "game/towers/LevelUpUtilities.h"

#include <fmt/core.h>

#include <functional>

namespace hexward {
namespace {

using SelectionTest = TowerTest;

// The cell that a press at the middle of the control picks its tower from.
Cell CellUnder(const Control& control) {
    return HexMap::WorldToCell(Camera::Current().ScreenToWorld(control.screenRect.Centre()));
}

class PressOnDialogTest : public TowerTest, public testing::WithParamInterface<bool> {
protected:
    // Chosen before the test calls LoadBoard, so that the whole game runs with one kind of
    // pointer.
    void SetUp() override { options.mouse = GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(Pointers, PressOnDialogTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Mouse" : "Touch"; });

TEST_F(SelectionTest, ATapSelectsTheTowerOnItsCellAndOtherwiseClearsTheSelection) {
    LoadBoard();
    const Entity tower = Build(TowerType::GUN);
    const auto& selected = Listen(GameEvents::selectTower);
    const auto& cleared = Listen(GameEvents::unselectTower);

    // Off the cell's centre and held for a while: neither may keep the press from selecting.
    Play().hand.Press(ScreenPointOf(kSite) + Vec2{20, 20});
    Play().Wait(0.2);
    Play().hand.Release();
    EXPECT_THAT(selected, testing::ElementsAre(tower));

    // Exactly on the menu's upper edge, which still counts as menu.
    Play().hand.Tap({2, Game::menuHeightByScreen});
    EXPECT_EQ(cleared.size(), 0u) << "the bottom menu is not the board";

    // The six cells around kSite. Each tap publishes the event, even though the selection is
    // already gone after the first: six taps, six events.
    for (const Cell neighbour : {Cell{3, 4}, Cell{5, 4}, Cell{3, 5}, Cell{4, 5}, Cell{3, 3}, Cell{4, 3}}) {
        Play().TapCell(neighbour);
    }
    EXPECT_EQ(cleared.size(), 6u);

    MouseZoneController::BeginPlacement(TowerType::GUN);
    Play().hand.Press(ScreenPointOf(kSite));
    EXPECT_EQ(selected.size(), 1u) << "not while a tower is being placed";
}

TEST_F(SelectionTest, TheRangeCircleShowsTheSelectedTowersZone) {
    LoadBoard();
    const SceneObject& circle = SceneObjectAt("Range Circle");
    // The circle stays in the scene all the time; an alpha of 0 is what hides it.
    const auto alpha = [&] { return circle.Get<VisualEffect>().GetFloat("Alpha"); };
    EXPECT_EQ(alpha(), 0);

    const Entity tower = Build(TowerType::GUN), other = Build(TowerType::GUN, 1, {1, 1});
    LevelUpUtilities::SetZone(tower, 1.5f);
    Play().TapCell(kSite);
    EXPECT_EQ(circle.position, NearSite({0, 0}));
    EXPECT_EQ(alpha(), 0.2f);

    LevelUpUtilities::SetZone(other, 4);
    // The scale is the diameter: a zone of 1.5 gives 3. The other tower's zone of 4 would give 8
    // and must not show here.
    EXPECT_EQ(circle.scale, Vec3(3, 3, 1));
    LevelUpUtilities::IncreaseZone(tower, 0.5f);
    // The circle follows a change while the tower is selected: (1.5 + 0.5) * 2 = 4.
    EXPECT_EQ(circle.scale, Vec3(4, 4, 1));

    Play().TapCell({7, 7});
    EXPECT_EQ(alpha(), 0);
}

TEST_P(PressOnDialogTest, ResumingThePauseOverAGunLeavesItsPanelShut) {
    LoadBoard();
    Run("key escape\n wait 0.8");
    const Control resume = Play().hand.AwaitControl("Resume").value();
    // The first pause serves to learn where Resume stands, so that the gun can be built on the
    // cell right behind it.
    const Cell below = CellUnder(resume);
    Run(fmt::format("tap Resume\n wait 0.6\n build GUN {} {}\n tap Close Panel\n wait 0.6", below.x, below.y));
    // The gun must start out unselected, or the checks after the second pause would prove nothing.
    ASSERT_FALSE(Game::selectedTower.isSelected);

    Run("key escape\n wait 0.8\n tap Resume");
    EXPECT_FALSE(Game::selectedTower.isSelected);
    // Again, while the pause zooms away.
    Play().hand.Tap(resume.screenRect.Centre());
    Play().Wait(0.6);
    EXPECT_FALSE(Game::selectedTower.isSelected);
    EXPECT_FALSE(FindControl("Close Panel")) << "no panel came up";
}

// Each control that can stand over the board, pressed with a tower right below it or with none: the tower that was
// selected before stays selected.
// The fitted board ends where the bottom menu begins: seen from higher up, it runs on below the menu.
void RaiseTheCamera() {
    // Raising the camera moves the board down on the screen, here by twice the menu's height. That
    // height is first turned into world units, so the shift fits the current view.
    Camera& camera = Camera::Current();
    camera.Object().position.y +=
        2 * (camera.ScreenToWorld({0, Game::menuHeightByScreen}).y - camera.ScreenToWorld({0, 0}).y);
}

// The bottom menu's own background is no control: a tower behind it is selected, and a press there clears nothing.
TEST_F(SelectionTest, APressOnTheBottomMenuSelectsTheTowerBehindItAndClearsNothing) {
    LoadBoard();
    RaiseTheCamera();
    const Entity selected = Build(TowerType::GUN, 1, {0, 0});
    // Close to the left edge and halfway up the menu, where no control stands.
    const Vec2 bare{2, Game::menuHeightByScreen / 2};
    // Published directly, so that no tap is needed to set the starting state.
    GameEvents::selectTower.Publish(selected);
    Play().hand.Tap(bare);
    EXPECT_EQ(Game::selectedTower.entity, selected);

    const Entity behind = Build(TowerType::CANNON, 1, HexMap::WorldToCell(Camera::Current().ScreenToWorld(bare)));
    // Selects the first tower again, so that a change to the new one can come from the tap alone.
    GameEvents::selectTower.Publish(selected);
    Play().hand.Tap(bare);
    EXPECT_EQ(Game::selectedTower.entity, behind);
}

TEST_F(SelectionTest, APressOnAnyControlOverTheBoardLeavesTheSelectionAsItWas) {
    // Each name goes with the steps that bring that control up on a fresh board.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"Resume", [&] { Run("key escape\n wait 0.8"); }},
        {"Sound", [&] { Run("key escape\n wait 0.8"); }},
        {"Confirm", [&] { Run("key escape\n tap Tutorial\n wait 1"); }},
        {"OK",
         [&] {
             MessageService::UnlockedNewTower(TowerType::SNIPER);
             Play().Wait(1.2);
         }},
        {"Handle", [&] { Run("tap Close Panel\n tap More Towers\n wait 1"); }},
        {"Sell", RaiseTheCamera},
    };
    for (const auto& [name, bringUp] : cases) {
        for (const bool towerBelow : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, {}", name, towerBelow ? "a tower below" : "nothing below"));
            LoadBoard();
            const Entity selected = Build(TowerType::GUN, 1, {0, 0});
            bringUp();
            const Control control = Play().hand.AwaitControl(name).value();
            // Built once the control is in place, because its cell depends on where the control
            // and the camera ended up.
            if (towerBelow) Build(TowerType::CANNON, 1, CellUnder(control));
            // Comes after the steps above, as some of them close the panel or build and may have
            // changed the selection.
            GameEvents::selectTower.Publish(selected);
            ASSERT_EQ(Game::selectedTower.entity, selected);

            Play().hand.Tap(control.screenRect.Centre());
            EXPECT_EQ(Game::selectedTower.entity, selected);
        }
    }
}

}  // namespace
}  // namespace hexward
