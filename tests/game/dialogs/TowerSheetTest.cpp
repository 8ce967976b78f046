/*
 * Plays the tower sheet and the workshop through taps and drags, and checks the towers, money and
 * open dialogs that result. A card depends on two things, the player's level and the money, and
 * the tests change them separately while the sheet is open, closed or sliding in. The fixtures
 * prepare settings and pointer kind before the hall is loaded, because the running game takes them
 * from there. In the workshop the same sheet fills slots, and the dialog answers with the towers
 * in them.
 */
#include "engine/scene/HexMap.h"
#include "game/board/MouseZoneController.h"
#include "game/dialogs/DialogFixture.h"
#include "game/dialogs/WorkShopController.h"
#include "game/model/GameEvents.h"
#include "game/services/GameUnlockTresholdsService.h"
#include "game/services/TowerService.h"
#include "support/LevelText.h"

namespace hexward {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using BuildFromSheetTest = AnyPointerTest;
INSTANTIATE_TEST_SUITE_P(Pointers, BuildFromSheetTest, testing::Bool(), PointerName);

TEST_P(BuildFromSheetTest, EveryTypeIsBuiltFromTheBarOrTheSheet) {
    GainPlayerLevels(GameUnlockTresholdsService::GetMaxLevel());
    GameEvents::addMoney.Publish(10'000);
    // Needs an entry for each tower type, as the index is not checked. All lie in the hall's open
    // rows and off its middle column, so no tower cuts the path between the portals.
    const Cell cells[] = {{0, 3}, {0, 4}, {0, 5}, {0, 2}, {6, 3}, {6, 4}, {6, 5}, {6, 2}, {1, 3}, {1, 4}, {1, 5}};
    for (const TowerType type : kEnumValues<TowerType>) {
        SCOPED_TRACE(NameOf(type));
        const Cell cell = cells[IndexOf(type)];
        const int money = Game::money;
        Play().Build(type, cell);
        EXPECT_EQ(TowerAt(cell).value().type, type);
        EXPECT_EQ(Game::money, money - TowerService::GetTower(type).price);

        Run("tap Close Panel\n wait 1");
        EXPECT_THAT(Dialogs().GetChildren(), IsEmpty());
        EXPECT_TRUE(FindControl(NameOf(type))) << "the last choice is on the bar";
    }
}

TEST_P(BuildFromSheetTest, ATowerThatWouldCutThePathIsRefused) {
    // The first pass does nothing beforehand and builds from the bar; the second opens the sheet
    // first. The money must still be the starting sum after both.
    for (const char* source : {"wait 0", "tap More Towers"}) {
        Run(source);
        EXPECT_THROW(Play().Build(TowerType::GUN, kCorridor), Refusal);
        EXPECT_THAT(State().towers, IsEmpty());
        EXPECT_EQ(Game::money, 1000);
        EXPECT_FALSE(MouseZoneController::isCreatingTowerPhase());
    }
}

TEST_P(BuildFromSheetTest, AnEnemyOnItsWayWalksRoundANewTower) {
    constexpr Cell kInTheWay{5, 0};
    AddAsset("Settings/EnemySettings.json",
             R"({"enemies": [{"type": "SQUARE", "findPath": "SHORTEST", "health": 1000, "speed": 0.5}]})");
    // The pass without a tower is the control: it proves that the enemy would cross the cell, so
    // that missing it in the other pass means a detour.
    for (const bool build : {false, true}) {
        LoadLevel(LevelText({".......", "S......E"},
                            R"("waves": {"context": [{"enemyCounts": [{"enemy": "SQUARE", "count": 1}]}]})"));
        Run("spawn SQUARE 1\n wait 0.5");
        if (build) Play().Build(TowerType::GUN, kInTheWay);
        bool crossed = false;
        // Looks ten times a second, for 20 seconds of waiting at most. The loop also ends if the
        // enemy dies, which is why the life is checked afterwards.
        for (int glance = 0; glance < 200 && !State().enemies.empty(); ++glance) {
            crossed |= HexMap::WorldToCell({State().enemies.front().position, 0}) == kInTheWay;
            Run("wait 0.1");
        }
        EXPECT_EQ(crossed, !build);
        EXPECT_EQ(State().life, 9) << "it arrived";
    }
}

// `UseCatalogue` and `LockTheGun` must come before `LoadHall`, so that the bar and the sheet are
// built from the changed settings.
class TowerSheetTest : public DialogFixture {
protected:
    void OpenSheet() { Run("tap More Towers\n wait 1"); }
    static bool Shows(const char* type, const char* badge) { return FindControl(type)->object->At(badge).IsActive(); }
    static Rect Sheet() { return Dialogs().At("Tower Sheet").Get<UiRect>().ScreenRect(); }

    // Of the enumeration's first types.
    void UseCatalogue(std::size_t count) {
        // `count` may not exceed the number of tower types, since it indexes them directly.
        std::vector<std::string> towers;
        for (std::size_t i = 0; i < count; ++i) {
            towers.push_back(fmt::format(R"({{"type": "{}", "name": "TowerBig Tower", "price": 10, "zoneRadius": 1,
                                          "sprite": "GUN_1", "deletePricePercent": 50, "level": []}})",
                                         NameOf(kEnumValues<TowerType>[i])));
        }
        AddAsset("Settings/TowerSettings.json", fmt::format(R"({{"towers": [{}]}})", fmt::join(towers, ",")));
    }

    void LockTheGun() {
        Play();
        // Replaces the whole list, so the gun is left as the only type with a threshold.
        GameUnlockTresholdsService::data->towerTresholds = {{.type = TowerType::GUN, .unlockAtLevel = 2}};
    }
};

TEST_F(TowerSheetTest, IsAsHighAsItsRowsOfFourAndShortensTheNames) {
    // Four towers fill one row, while nine need three: two full rows and one with a single card.
    // "TowerBig Tower" loses both its "Tower" and is shown as "Big ", once per card.
    for (const auto& [towers, rows] : {std::pair{4, 1}, {9, 3}}) {
        UseCatalogue(towers);
        LoadHall();
        OpenSheet();
        const Vec2 step{Dialogs().FindDownwards<GridLayout>()->cellSize +
                        Dialogs().FindDownwards<GridLayout>()->spacing};
        EXPECT_EQ(Sheet(), (Rect{0, 0, 1080, rows * step.y + 150}));
        EXPECT_THAT(State().texts, Contains("Big ").Times(towers));
        // The next pass needs a fresh start to read its own catalogue.
        Quit();
    }
}

TEST_F(TowerSheetTest, APlayerLevelUnlocksATowerInTheOpenSheetAndOnTheBar) {
    LockTheGun();
    LoadHall();
    EXPECT_FALSE(IsOffered("GUN"));
    OpenSheet();
    EXPECT_TRUE(IsOffered("SNIPER")) << "it has no threshold";
    // One level is still short of the threshold of 2. The money event that follows makes the cards
    // take stock again, and must not unlock the gun by itself.
    GainPlayerLevels(1);
    GameEvents::addMoney.Publish(1);
    Play().hand.Tap(FindControl("GUN")->screenRect.Centre());
    EXPECT_TRUE(Shows("GUN", "Lock"));
    EXPECT_FALSE(MouseZoneController::isCreatingTowerPhase());

    GainPlayerLevels(1);
    Run("tap OK\n wait 1");
    EXPECT_THAT(State().dialogs, ElementsAre("TANK_STUDIO"));
    EXPECT_TRUE(IsOffered("GUN"));
    EXPECT_FALSE(Shows("GUN", "Lock"));

    Game::dialogService->CloseAllDialog();
    // With the sheet gone, the control found under this name is the one on the bar.
    Play().Wait(0.5);
    EXPECT_TRUE(IsOffered("GUN"));
}

TEST_F(TowerSheetTest, ACardWaitsForItsPriceEvenOnceUnlocked) {
    LockTheGun();
    LoadHall();
    // One short of the gun's price, so the single coin added later makes exactly the price, which
    // is enough. The laser costs more and stays closed.
    GameEvents::money.Publish(TowerService::GetTower(TowerType::GUN).price - 1);
    OpenSheet();
    EXPECT_TRUE(Shows("LASER", "No Money"));
    GainPlayerLevels(2);
    Run("tap OK\n wait 1");
    EXPECT_TRUE(Shows("GUN", "No Money"));
    EXPECT_FALSE(IsOffered("GUN"));

    GameEvents::addMoney.Publish(1);
    EXPECT_TRUE(IsOffered("GUN"));
    EXPECT_FALSE(Shows("GUN", "No Money"));
    EXPECT_FALSE(IsOffered("LASER"));
}

TEST_F(TowerSheetTest, MoneySpentWhileItSlidesInCannotBeSpentAgain) {
    LoadHall();
    GameEvents::money.Publish(TowerService::GetTower(TowerType::GUN).price);
    Play().Wait(1);
    // Taken before the sheet opens, because afterwards the name could lead to the sheet's card
    // instead of the bar's.
    const Vec2 onTheBar = FindControl("GUN").value().screenRect.Centre();
    Play().Tap("More Towers");
    // The money covers exactly one gun, and this one is bought from the bar while the sheet is
    // still moving. The sheet must arrive with the new balance, not the one it was opened with.
    Play().hand.PickUp(onTheBar);
    Play().hand.PutDown({1, 5});
    ASSERT_TRUE(TowerAt({1, 5}));

    Play().Wait(1);
    ASSERT_TRUE(IsOpen(DialogsTypes::TANK_STUDIO));
    EXPECT_FALSE(IsOffered("GUN"));
    EXPECT_TRUE(Shows("GUN", "No Money"));
}

TEST_F(TowerSheetTest, ACardDoesNotReplaceTheTowerBeingCarried) {
    LoadHall();
    OpenSheet();
    // Stands in for a tower already in the player's hand when the card is tapped.
    MouseZoneController::BeginPlacement(TowerType::LASER);
    Play().Tap("GUN");
    EXPECT_EQ(MouseZoneController::towerType, TowerType::LASER);
    EXPECT_TRUE(IsOpen(DialogsTypes::TANK_STUDIO));
}

class HandleTest : public TowerSheetTest, public testing::WithParamInterface<bool> {
protected:
    // Only sets the pointer kind; the test loads the hall itself.
    void SetUp() override { options.mouse = GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(Pointers, HandleTest, testing::Bool(), PointerName);

TEST_P(HandleTest, ClosesTheSheetDownwardsAndNeverStretchesIt) {
    LoadHall();
    Hand& hand = Play().hand;
    OpenSheet();
    const float full = Sheet().height;
    // The sheet stands on the screen's lower edge, so its height is also the y of its top, and the
    // grip lies 20 below that.
    const Vec2 grip{540, full - 20};
    hand.Drag(grip, {540, full + 300});
    EXPECT_EQ(Sheet().height, full);
    EXPECT_TRUE(IsOpen(DialogsTypes::TANK_STUDIO));

    hand.Press(grip);
    hand.MoveTo({540, 90});
    EXPECT_EQ(Sheet().height, full) << "too near the screen's edge";
    // This is 70 below the grip and shortens the sheet by 40. It stays open until the release,
    // whereas the pull of 90 further down closes it while still pressed.
    hand.MoveTo({540, full - 90});
    EXPECT_EQ(Sheet().height, full - 40);
    EXPECT_TRUE(IsOpen(DialogsTypes::TANK_STUDIO));
    hand.Release();
    EXPECT_FALSE(IsOpen(DialogsTypes::TANK_STUDIO));

    OpenSheet();
    hand.Press(grip);
    hand.MoveTo({540, full - 110});
    EXPECT_FALSE(IsOpen(DialogsTypes::TANK_STUDIO)) << "a long pull needs no release";
    Play().Wait(0.5);
    // The finger lifts only after the sheet has gone, which must not bring anything back.
    hand.Release();
    EXPECT_THAT(Dialogs().GetChildren(), IsEmpty());
}

class WorkShopTest : public DialogFixture {
protected:
    void SetUp() override {
        LoadHall();
        Open(Game::dialogService->OpenChooseTanks(SceneObjectAt("Canvas")), answers);
        SceneObjectAt("Canvas").FindDownwards<WorkShopController>()->CreateSlots(2);
        Play().Wait(1);
    }

    void ClickSlot(std::size_t index) {
        // Looks the slot up by index with a bounds check; the wait after the tap lets the sheet
        // slide in before a type is chosen.
        Play().hand.Tap(WorkShopController::workShopSlots.at(index)->Object().Get<UiRect>().ScreenRect().Centre());
        Play().Wait(1);
    }

    void Fill(std::size_t index, const std::string& type) {
        ClickSlot(index);
        Run("tap " + type + "\n wait 0.5");
    }

    std::vector<std::optional<std::vector<TowerType>>> answers;
};

TEST_F(WorkShopTest, AnswersItsTowersOnlyWhileEverySlotIsFilled) {
    Fill(1, "GUN");
    EXPECT_FALSE(IsOffered("Start Game"));
    Fill(0, "CANNON");
    EXPECT_TRUE(IsOffered("Start Game"));

    // Clicking a filled slot empties it at once, before any new choice is made.
    ClickSlot(0);
    Play().hand.Drag(FindControl("Handle")->screenRect.Centre(), {540, 300});
    Play().Wait(0.5);
    EXPECT_FALSE(IsOffered("Start Game")) << "the slot was emptied, and the sheet closed without a choice";

    Fill(0, "LASER");
    Play().Tap("Start Game");
    // The answer follows the order of the slots, not that of filling: slot 1 got its gun first,
    // yet the laser of slot 0 leads.
    EXPECT_THAT(answers, ElementsAre(std::vector{TowerType::LASER, TowerType::GUN}));
}

TEST_F(WorkShopTest, ClosesWithoutAnAnswer) {
    Fill(0, "GUN");
    Run("tap Close\n wait 1");
    EXPECT_THAT(answers, ElementsAre(std::nullopt));
    EXPECT_THAT(WorkShopSlot::GetSelectedTanks(), IsEmpty());
}

}  // namespace
}  // namespace hexward
