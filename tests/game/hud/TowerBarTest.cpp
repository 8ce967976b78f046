/*
 * Tests the bar of tower buttons, the money and lives counters and the ring that times the waves.
 * Events change the state, while presses and taps go through the on-screen controls as a player's
 * would. The expected results rest on the prices, lives and wave lengths of HudTest's level.
 */
#include "engine/core/Numbers.h"
#include "engine/graphics/VisualEffect.h"
#include "engine/ui/Image.h"
#include "game/board/MouseZoneController.h"
#include "game/hud/HudTest.h"
#include "game/hud/MainMenuController.h"
#include "game/services/PlayerDataService.h"

namespace hexward {
namespace {

using testing::ElementsAre;

class TowerBarTest : public HudTest {
protected:
    std::vector<std::string> BarAfterChoosing(TowerType type) {
        Named("Main [Towers]").Get<MainMenuController>().UpdateLastSelectedTower(type);
        // The wait gives the bar time to rebuild its buttons before their names are read.
        Run("wait 0.1");
        std::vector<std::string> names;
        for (const auto& button : Named("Main [Towers]").At("Towers").GetChildren()) names.push_back(button->name);
        return names;
    }
};

TEST_F(TowerBarTest, KeepsTheThreeTypesChosenLast) {
    Load();
    // The latest choice goes to the end and the oldest drops out at the front, so LASER leaves
    // when SNIPER comes.
    EXPECT_THAT(BarAfterChoosing(TowerType::CANNON), ElementsAre("LASER", "GUN", "CANNON"));
    EXPECT_THAT(BarAfterChoosing(TowerType::SNIPER), ElementsAre("GUN", "CANNON", "SNIPER"));

    // FLAME has no settings, so it gets no button, yet it still takes one of the three places and
    // pushes GUN out.
    log.ExpectError("Not found tower FLAME");
    EXPECT_THAT(BarAfterChoosing(TowerType::FLAME), ElementsAre("CANNON", "SNIPER"));
}

TEST_F(TowerBarTest, AButtonNeedsThePlayerLevelAndTheMoney) {
    Load();
    EXPECT_FALSE(IsOffered("LASER"));

    // The event adds to the balance, so the difference leaves exactly 99, one short of the gun's
    // price.
    GameEvents::addMoney.Publish(99 - Game::money);
    EXPECT_FALSE(IsOffered("GUN"));
    EXPECT_TRUE(Named("Main [Towers]").At("Towers/GUN/No Money").IsActive());
    // Only the price fades; the picture of the tower stays opaque.
    EXPECT_FLOAT_EQ(Named("Main [Towers]").At("Towers/GUN/Price").Get<Label>().color.a, 0.27f);
    EXPECT_FLOAT_EQ(Named("Main [Towers]").At("Towers/GUN/Tower").Get<Image>().color.a, 1);
    Play().hand.Press(FindControl("GUN").value().screenRect.Centre());
    EXPECT_FALSE(MouseZoneController::isCreatingTowerPhase());
    // Money equal to the price is enough. LASER is cheaper but still waits for player level 1,
    // which the 500 experience below brings.
    GameEvents::addMoney.Publish(1);
    EXPECT_TRUE(IsOffered("GUN"));
    EXPECT_FALSE(IsOffered("LASER"));

    PlayerDataService::AddXP(500);
    EXPECT_TRUE(IsOffered("LASER"));
}

TEST_F(TowerBarTest, ASecondPressKeepsTheTowerThatIsInHand) {
    options.mouse = true;
    Load();
    Play().hand.PickUp(FindControl("GUN").value().screenRect.Centre());
    // Remembered so that a cursor made by the second press can be told from the first.
    const auto cursor = MouseZoneController::mouseArea;
    ASSERT_TRUE(cursor);
    Play().hand.Press(FindControl("CANNON").value().screenRect.Centre());
    EXPECT_EQ(MouseZoneController::towerType, TowerType::GUN);
    // The second press may end the placing, but if it goes on, it must be with the same cursor.
    EXPECT_FALSE(MouseZoneController::isCreatingTowerPhase() && MouseZoneController::mouseArea != cursor);
}

TEST_F(TowerBarTest, TheCountersFollowTheirEventsWithoutAFloorOrAnOverflow) {
    Load();
    GameEvents::addMoney.Publish(-1050);
    EXPECT_EQ(TextOf("Money"), "-50 $");
    // The first addition stays 50 below the largest int. The next two would overflow, so the
    // balance has to stop there.
    for (int i = 0; i < 3; ++i) GameEvents::addMoney.Publish(kMaxInt);
    EXPECT_EQ(Game::money, kMaxInt);

    Run("spawn TRIANGLE 2\n wait 20");
    EXPECT_EQ(Game::life, 18);
    EXPECT_EQ(TextOf("Lives"), "18");
}

TEST_F(TowerBarTest, TheLivesShownStopAt0WhenMoreGetThroughTogetherThanAreLeft) {
    Load();
    Run("spawn TRIANGLE 25");
    ASSERT_TRUE(Play().RunUntil([] { return Game::life <= 0; }, 30));
    // Lets the remaining triangles arrive after the lives have run out: 20 less 25 gives the -5
    // below, while the label stays at 0. The dialog must still open just once.
    Run("wait 1");
    EXPECT_EQ(State().life, -5) << "more got through than there were lives";
    EXPECT_THAT(State().dialogs, ElementsAre("GAME_OVER"));
    EXPECT_EQ(TextOf("Lives"), "0");
    EXPECT_TRUE(Shows("0"));
}

TEST_F(TowerBarTest, TheRingTimesTheWavesAndSkipsOnlyAFreeTime) {
    Load();
    Lifetime owner;
    int skips = 0;
    GameEvents::breakFreeTime.Subscribe(owner, [&](bool) { ++skips; });
    const auto& ring = Named("Ring").Get<VisualEffect>();

    Run("start\n wait 2");
    EXPECT_FALSE(FindControl("Start"));
    EXPECT_TRUE(Shows("1/3"));
    // Two of the wave's four seconds have passed, so the arc is half of a full turn of 6.28.
    EXPECT_NEAR(ring.GetFloat("Arc"), 3.14, 0.1);
    Run("tap Wave Ring");
    EXPECT_EQ(skips, 0);

    ASSERT_TRUE(Play().RunUntil([&] { return Play().LastWave().isFreeTime; }, 10));
    EXPECT_EQ(ring.GetFloat("InsideRadius"), 70);
    // The first tap ends the free time and starts wave 2, so the second lands in a running wave
    // and must not skip.
    Run("tap Wave Ring\n tap Wave Ring");
    EXPECT_EQ(skips, 1);
    EXPECT_TRUE(Shows("2/3"));

    // A wave of no length has no share of time to divide by, and the ring must show a full turn.
    GameEvents::wave.Publish({.actualWave = 3, .allWaves = 3, .durationSeconds = 0});
    Play().Step();
    EXPECT_FLOAT_EQ(ring.GetFloat("Arc"), 6.28f);
}

}  // namespace
}  // namespace hexward
