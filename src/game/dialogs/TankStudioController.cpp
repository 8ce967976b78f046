/*
 * Fills the tower sheet with one card per tower, sizes it to its rows and slides it in from below.
 * Picking up a card publishes its type through TankButton::selectTank, which the sheet takes as
 * its answer before it hides. The resize handle gets the same height as the panel, so the sheet
 * rests at its full size.
 */
#include "game/dialogs/TankStudioController.h"

#include "game/dialogs/TankButton.h"
#include "game/model/Game.h"
#include "game/services/OfferLook.h"
#include "game/services/PlayerDataService.h"
#include "game/services/TowerService.h"

namespace hexward {
namespace {

constexpr std::size_t kCardsPerRow = 4;
// For the handle above the cards.
constexpr float kHeadroom = 150;

// On a sheet full of towers the word says nothing.
std::string ShortName(std::string_view name) {
    constexpr std::string_view kWord = "Tower";
    std::string kept;
    for (auto at = name.find(kWord); at != name.npos; at = name.find(kWord)) {
        kept += name.substr(0, at);
        name.remove_prefix(at + kWord.size());
    }
    return kept += name;
}

}  // namespace

void TankStudioController::Load(const Fields& fields) {
    Dialog::Load(fields);
    fields.Require("contentScroll", contentScroll);
    fields.Require("resizeController", resizeController);
    fields.RequireMaking<TankButton>("towerButtonPrefab", towerButtonPrefab);
}

void TankStudioController::Start() {
    const auto& towers = TowerService::GetTowers();
    GenerateTowers(towers);
    // The panel needs its final height before its hidden position is worked out from it, and that
    // position before the slide begins.
    FitToCards(towers.size());
    panel->anchoredPosition = DialogAnimations::PositionHiddenBottom(*panel);
    Dialog::Start();
    TankButton::selectTank.Subscribe(*this, [this](TowerType type) { AnswerAndHide({type}); });
}

void TankStudioController::OnCreate() {
    Dialog::OnCreate();
    audioShow = "popup_open2";
    audioHide.clear();
    animationShow = {AnimationType::FROM_BOTTOM, Ease::easeOutCirc, 0.7f};
    animationHide = {AnimationType::TO_BOTTOM, Ease::easeInOutQuad, 0.2f};
}

void TankStudioController::GenerateTowers(const std::vector<TowersData>& towers) {
    for (const TowersData& tower : towers) {
        auto& card = towerButtonPrefab.Instantiate(contentScroll->Object()).Get<TankButton>();
        card.Object().name = NameOf(tower.type);
        card.type = tower.type;
        card.setSprite(TowerSprite(tower.sprite));
        card.setTowerName(ShortName(tower.name));
        card.setCost(tower.price);
        if (Game::money < tower.price) card.NoMoney();
        // Locked comes after NoMoney because each hides the other's sprite. A card that is both
        // locked and too dear must end up showing the lock.
        if (!PlayerDataService::HasUnlocked(tower.type)) card.Locked();
    }
}

void TankStudioController::FitToCards(std::size_t count) {
    const auto& grid = contentScroll->Object().Get<GridLayout>();
    // Rounds up to whole rows: 8 cards give 11 / 4 = 2 rows, and 9 give 12 / 4 = 3.
    const std::size_t rows = (count + kCardsPerRow - 1) / kCardsPerRow;
    const float height = static_cast<float>(rows) * (grid.cellSize.y + grid.spacing.y);
    contentScroll->extraSize = {0, height};
    panel->extraSize = {0, height + kHeadroom};
    resizeController->BlockUpResize();
    // With 3 rows of 220 the height at rest is 660 + 150 = 810, and a drag closes the sheet once
    // the finger is below 710. The headroom also keeps the value from being 0, which would stand
    // for the default height.
    resizeController->SetConfig({height + kHeadroom, HideWhen::DRAG});
}

}  // namespace hexward
