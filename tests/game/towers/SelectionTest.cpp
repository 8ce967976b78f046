#include "TowerTest.h"
#include "engine/graphics/VisualEffect.h"
#include "engine/scene/Scenes.h"
#include "game/board/MouseZoneController.h"
#include "game/model/Game.h"
#include "game/towers/LevelUpUtilities.h"

namespace hexward {
namespace {

using SelectionTest = TowerTest;

TEST_F(SelectionTest, ATapSelectsTheTowerOnItsCellAndOtherwiseClearsTheSelection) {
    LoadBoard();
    const Entity tower = Build(TowerType::GUN);
    const auto& selected = Listen(GameEvents::selectTower);
    const auto& cleared = Listen(GameEvents::unselectTower);

    Play().hand.Press(ScreenPointOf(kSite) + Vec2{20, 20});
    Play().Wait(0.2);
    Play().hand.Release();
    EXPECT_THAT(selected, testing::ElementsAre(tower));

    Play().hand.Tap({2, Game::menuHeightByScreen});
    EXPECT_EQ(cleared.size(), 0u) << "the bottom menu is not the board";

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
    const auto alpha = [&] { return circle.Get<VisualEffect>().GetFloat("Alpha"); };
    EXPECT_EQ(alpha(), 0);

    const Entity tower = Build(TowerType::GUN), other = Build(TowerType::GUN, 1, {1, 1});
    LevelUpUtilities::SetZone(tower, 1.5f);
    Play().TapCell(kSite);
    EXPECT_EQ(circle.position, NearSite({0, 0}));
    EXPECT_EQ(alpha(), 0.2f);

    LevelUpUtilities::SetZone(other, 4);
    EXPECT_EQ(circle.scale, Vec3(3, 3, 1));
    LevelUpUtilities::IncreaseZone(tower, 0.5f);
    EXPECT_EQ(circle.scale, Vec3(4, 4, 1));

    Play().TapCell({7, 7});
    EXPECT_EQ(alpha(), 0);
}

}  // namespace
}  // namespace hexward
