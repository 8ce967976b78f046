/*
 * Carries a gun over a small level and lets go of it, with a mouse and by touch, and checks
 * whether the tower is built, the placement goes on or it is cancelled. CarryTo begins a placement
 * if none is under way and hovers over the cell, and Commit then drops the tower there, so they
 * are called in that order with the same cell. The outcome is read from the circle, the highlight
 * and the tile map.
 */
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "game/board/MouseZoneController.h"
#include "game/model/Game.h"
#include "game/services/TowerService.h"
#include "support/GameTest.h"
#include "support/LevelText.h"

namespace hexward {
namespace {

// The last row of the level text is row 0.
constexpr Cell kHarmless{0, 0};
// The one gap in the wall down column 3, so a tower here cuts every way from S to E.
constexpr Cell kBottleneck{3, 2};

// The parameter is whether a mouse is used.
class PlacementTest : public GameTest, public testing::WithParamInterface<bool> {
protected:
    PlacementTest() {
        options.mouse = GetParam();
        LoadLevel(LevelText({"...#...",  //
                             "S.....E",  //
                             "...#..+",  //
                             "...#..."}));
    }

    void CarryTo(Cell cell) {
        Hand& hand = Play().hand;
        // A finger has to be down before it can drag, while a mouse hovers with no button held.
        if (!options.mouse) hand.Press(hand.AimAt(cell));
        if (!MouseZoneController::isCreatingTowerPhase()) MouseZoneController::BeginPlacement(TowerType::GUN);
        hand.MoveTo(hand.AimAt(cell));
    }

    void Commit(Cell cell) {
        // A mouse places with a full click; a finger has been down since CarryTo and only lifts.
        if (options.mouse) Play().hand.Press(Play().hand.AimAt(cell));
        Play().hand.Release();
    }

    static SceneObject& Circle() { return MouseZoneController::mouseArea->At("Circle"); }
    static bool IsRed() { return Circle().Get<SpriteRenderer>().color == Color{1, 0, 0, 1}; }
    static bool IsHighlighted(Cell cell) {
        // Find gives null when nothing is highlighted, which counts as no.
        const SceneObject* neon = Scenes::Get().Root().Find("neon");
        return neon && neon->position == HexMap::CellToWorld(cell);
    }
};

TEST_P(PlacementTest, AFreeCellTakesTheTower) {
    CarryTo(kHarmless);
    EXPECT_FALSE(IsRed());
    EXPECT_TRUE(IsHighlighted(kHarmless));
    // The scale is a diameter, hence twice the radius.
    EXPECT_EQ(Circle().scale.x, 2 * TowerService::GetTower(TowerType::GUN).zoneRadius);
    EXPECT_FALSE(TowerAt(kHarmless));

    Commit(kHarmless);
    EXPECT_TRUE(TowerAt(kHarmless));
    EXPECT_EQ(Game::tileMap.game->GetTile(kHarmless)->name, "tower");
    EXPECT_FALSE(MouseZoneController::isCreatingTowerPhase());
    EXPECT_FALSE(IsHighlighted(kHarmless));
}

TEST_P(PlacementTest, ACellThatCutsThePathKeepsTheCursorForAnotherTry) {
    CarryTo(kBottleneck);
    Commit(kBottleneck);
    // Must hold before going on, since CarryTo would otherwise begin a new placement and hide that
    // this one was lost.
    ASSERT_TRUE(MouseZoneController::isCreatingTowerPhase());
    EXPECT_TRUE(IsRed());
    EXPECT_FALSE(IsHighlighted(kBottleneck));

    CarryTo(kHarmless);
    Commit(kHarmless);
    EXPECT_TRUE(TowerAt(kHarmless));
    EXPECT_EQ(State().towers.size(), 1u);
}

TEST_P(PlacementTest, AnyOtherCellCancels) {
    CarryTo(kHarmless);
    // Builds the tower that makes the first cell of the loop a taken one. It stays the only tower
    // throughout.
    Commit(kHarmless);
    // A tower, both portals, a wall, a heal tile, and nothing.
    for (const Cell cell : {kHarmless, Cell{0, 2}, Cell{6, 2}, Cell{3, 1}, Cell{6, 1}, Cell{3, 5}}) {
        SCOPED_TRACE(fmt::format("{}, {}", cell.x, cell.y));
        CarryTo(cell);
        EXPECT_TRUE(IsRed());
        Commit(cell);
        // The placement is over, so CarryTo begins a fresh one for the next cell.
        EXPECT_FALSE(MouseZoneController::isCreatingTowerPhase());
        EXPECT_EQ(State().towers.size(), 1u);
    }
}

TEST_P(PlacementTest, ThePhaseEndsWithTheLevel) {
    CarryTo(kHarmless);
    // The level is loaded anew with the tower still in hand, neither committed nor cancelled.
    Scenes::Get().Load("Level");
    Play().Step();
    EXPECT_FALSE(MouseZoneController::isCreatingTowerPhase());
}

INSTANTIATE_TEST_SUITE_P(, PlacementTest, testing::Bool(),
                         [](const auto& run) { return run.param ? "Mouse" : "Touch"; });

}  // namespace
}  // namespace hexward
