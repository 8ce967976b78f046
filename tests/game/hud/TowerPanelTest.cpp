/*
 * Plays scripted commands against a loaded level, then checks what the tower panel and its sale
 * dialog show and what money and towers are left. Run builds, selects, upgrades and sells as a
 * player would, while published GameEvents and direct calls go past the controls. Prices can be
 * read off the balances: play starts with 1000, a CANNON costs 150 and a GUN 100.
 */
#include "engine/ecs/World.h"
#include "game/hud/DeleteDialog.h"
#include "game/hud/HudTest.h"
#include "game/hud/TowerInfoController.h"

namespace hexward {
namespace {

using testing::IsSupersetOf;

using TowerPanelTest = HudTest;

TEST_F(TowerPanelTest, ATowerEarnsItsNextLevelIsUpgradedAndIsSoldForAShareOfAllThatWasPaid) {
    Load();
    Run("build GUN 3 10\n wait 1");
    EXPECT_THAT(State().texts, IsSupersetOf({"Gun", "1.5", "0%"}));
    // A GUN has to earn its second level by damage, so at 0% no Upgrade control is offered,
    // whatever the money.
    EXPECT_FALSE(FindControl("Upgrade"));

    for (int i = 0; i < 5; ++i) Run("spawn TRIANGLE 1\n wait 3");
    EXPECT_EQ(TextOf("Damage"), "5");
    EXPECT_TRUE(Shows("You unlocked new GUN level"));
    const int before = State().money;
    Run("upgrade 3 10\n wait 1");
    EXPECT_EQ(State().money, before - 80);
    // Half full after one second means that the bar fills in two, while the upgrade itself ends
    // between 2.2 and 3 seconds. stoi stops at the percent sign.
    EXPECT_NEAR(std::stoi(TextOf("Loader")), 50, 1);
    // The bar runs for the whole seconds of the upgrade, and then waits, full, for it to end.
    Run("wait 1.2");
    EXPECT_EQ(TextOf("Loader"), "100%");
    EXPECT_FLOAT_EQ(Named("Bar").Get<UiRect>().ScreenRect().width, Named("Loader").Get<UiRect>().ScreenRect().width);

    Run("wait 0.8");
    EXPECT_EQ(TextOf("Level"), "2");
    EXPECT_EQ(TextOf("Range"), "1.75");
    EXPECT_FALSE(Shows("Upgrading"));
    EXPECT_FALSE(FindControl("Upgrade"));

    Run("tap Sell");
    // The share is of price and upgrade together: 100 + 80 = 180, and 33 percent of that is 59.4,
    // paid as 59.
    EXPECT_TRUE(Shows("Do you want to sell this tower for 59$ ?"));
    Run("tap Confirm Sale");
    EXPECT_EQ(State().money, before - 80 + 59);
    EXPECT_FALSE(Game::selectedTower.isSelected);
    Run("build GUN 3 10");
}

TEST_F(TowerPanelTest, NobodyPaysTwiceForOneUpgrade) {
    Load();
    Run("build CANNON 1 1\n build GUN 5 5\n upgrade 1 1");
    const int paid = State().money;
    EXPECT_FALSE(FindControl("Upgrade")->interactable);

    Run("tap 5 5\n wait 0.1");
    EXPECT_FALSE(Shows("Upgrading"));
    Run("tap 1 1\n wait 0.1");
    EXPECT_TRUE(Shows("Upgrading"));
    // A change of money makes the panel judge the button anew, and a running upgrade must keep it
    // shut even then.
    GameEvents::addMoney.Publish(1);
    Run("try tap Upgrade");
    EXPECT_EQ(State().money, paid + 1);

    // The last upgrade takes no time at all.
    Run("upgrade 1 1\n wait 0.1");
    EXPECT_EQ(State().money, paid + 1 - 70);
    EXPECT_EQ(TextOf("Level"), "3");
    EXPECT_FALSE(FindControl("Upgrade")) << "the catalogue lists a fourth level, but no weapon has values for one";
    EXPECT_FALSE(Named("Locked Upgrade").IsActive());
    EXPECT_FALSE(Shows("Top level")) << "and nothing stands in their place";
}

TEST_F(TowerPanelTest, TheUpgradeButtonFollowsTheMoney) {
    Load();
    Run("build CANNON 1 1\n wait 1");
    // The event carries a difference, here 59 - 850 = -791, which leaves one less than the upgrade
    // costs.
    GameEvents::addMoney.Publish(59 - Game::money);
    EXPECT_FALSE(FindControl("Upgrade")->interactable);
    GameEvents::addMoney.Publish(1);
    EXPECT_TRUE(FindControl("Upgrade")->interactable);
}

TEST_F(TowerPanelTest, TheLockedButtonCountsEveryTowerOfTheTypeTowardsTheSelectedOnesNextLevel) {
    Load();
    // This damage is dealt before the tower stands, so it can only count for the type.
    DealDamage(TowerType::GUN, 3);
    Run("build GUN 1 1\n wait 0.3");
    // The figure climbs to its value: 3 of the 5 damage needed make 60%, but after 0.3 seconds it
    // is still below 40.
    EXPECT_THAT(TextOf("Percentage"), testing::MatchesRegex("[23][0-9]%"));
    Run("wait 1");
    EXPECT_TRUE(Shows("60%"));

    DealDamage(TowerType::GUN, 2);
    EXPECT_TRUE(Named("Upgrade").IsActive());
    Run("upgrade 1 1\n wait 3");
    // A hundred times this damage does not fit in 32 bits, so a percentage that multiplies first
    // in int would overflow.
    DealDamage(TowerType::GUN, 1'500'000'000);
    EXPECT_TRUE(Shows("75%"));
}

TEST_F(TowerPanelTest, ASaleIsMadeOnceAndOnlyOfTheTowerThatWasAskedAbout) {
    Load();
    Run("build GUN 1 1\n build CANNON 5 5\n tap Sell\n tap Cancel Sale");
    auto& dialog = Named("Sale Confirmation").Get<DeleteDialog>();
    dialog.OnDelete();
    EXPECT_EQ(State().towers.size(), 2u);

    // The question is about the CANNON, which was built last and so is selected. Selecting the GUN
    // has to withdraw it.
    Run("tap Sell\n tap 1 1");
    EXPECT_FALSE(FindControl("Confirm Sale"));

    Run("tap Sell\n tap Confirm Sale");
    dialog.OnDelete();
    EXPECT_EQ(State().towers.size(), 1u);
    EXPECT_EQ(State().money, 1000 - 250 + 33);

    Run("tap 5 5\n tap Sell");
    // The tower vanishes while the question about it is open, so confirming must pay nothing and
    // the balance stays at 783.
    World::Get().Destroy(Game::selectedTower.entity);
    Run("tap Confirm Sale");
    EXPECT_EQ(State().money, 1000 - 250 + 33);
}

TEST_F(TowerPanelTest, ATowerSoldWhileUpgradingLeavesNoBarToItsSuccessor) {
    Load();
    Run("build CANNON 1 1\n upgrade 1 1\n sell 1 1\n build CANNON 1 1\n wait 0.6");
    EXPECT_FALSE(Shows("Upgrading"));
    EXPECT_TRUE(FindControl("Upgrade")->interactable);
}

TEST_F(TowerPanelTest, ThePanelDoesNothingWhileItSlidesAwayAndTheSelectionEndsWithTheLevel) {
    Load();
    Run("build CANNON 1 1\n wait 1");
    GameEvents::unselectTower.Publish(Empty::_);
    // No frame runs after the event, so the buttons are clicked directly while the panel is still
    // leaving.
    for (const char* name : {"Upgrade", "Sell"}) Named(name).Get<Button>().OnPointerClick({});
    EXPECT_EQ(State().money, 850);
    EXPECT_FALSE(FindControl("Confirm Sale"));

    Run("tap 1 1");
    Load();
    EXPECT_FALSE(Game::selectedTower.isSelected);
}

}  // namespace
}  // namespace hexward
