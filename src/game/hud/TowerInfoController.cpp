/*
 * Drives the tower panel from selection to sale or upgrade. Select and unselect events set or
 * clear Game::selectedTower, slide the panel and place or remove the mark on the board. The
 * selected tower's level and its type's damage decide which upgrade button is shown. An upgrade
 * started here is charged and announced at once, and its completion comes back as a levelUp event.
 */
#include "game/hud/TowerInfoController.h"

#include "engine/core/Numbers.h"
#include "engine/ecs/World.h"
#include "engine/scene/HexMap.h"
#include "engine/ui/Tweens.h"
#include "game/board/Utils.h"
#include "game/hud/TowerLoaderManager.h"
#include "game/hud/TowerStatisticController.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "game/model/LevelTemplate.h"
#include "game/model/Tags.h"
#include "game/services/TowerService.h"

#include <algorithm>

namespace hexward {
namespace {

const LevelTemplate kSelectionMark("towerSelected2");

constexpr float kSlideSeconds = 0.5f;

}  // namespace

void TowerInfoController::Load(const Fields& fields) {
    fields.Require("close", close);
    fields.Require("delete", deleteButton);
    fields.Require("towerInfoUI", towerInfoUI);
    fields.Require("powerButton", powerButton);
    fields.Require("blockUpgradeButton", blockUpgradeButton);
}

void TowerInfoController::Start() {
    selectionMark = kSelectionMark.Load();
    close->WhenClicked(*this, [this] { OnClose(); });
    deleteButton->WhenClicked(*this, [this] { OnDelete(); });
    powerButton->GetButton().WhenClicked(*this, [this] { OnLevelUp(); });

    GameEvents::selectTower.Subscribe(*this, [this](Entity tower) {
        // Selecting the same tower again would otherwise restart the slide and the mark's effect.
        if (tower != Game::selectedTower.entity) OnSelectTank(tower);
    });
    GameEvents::unselectTower.Subscribe(*this, [this](Empty) { OnUnselect(); });
    GameEvents::levelUp.Subscribe(*this, [this](const TowerUpgrade& upgrade) {
        // Other towers may finish meanwhile. Their new level is read from the world when they are
        // selected.
        if (upgrade.state == LevelUpState::COMPLEAT && upgrade.entity == Game::selectedTower.entity)
            OnCompleatLevelUp();
    });
    TowerBlockUpgradeButton::towerUnlockUpgrade.Subscribe(*this, [this](Entity tower) {
        if (tower == Game::selectedTower.entity) SetUpgradeButtonState(Game::selectedTower.info);
    });
}

void TowerInfoController::OnDestroy() {
    // The selection is held outside this panel and would otherwise outlast it.
    Game::selectedTower = {};
}

void TowerInfoController::OnSelectTank(Entity tower) {
    World& world = Game::Entities();
    // Comes first, because the blocked upgrade button reads its tower from here and not from an
    // argument.
    Game::selectedTower = {tower, world.Get<TowerInfo>(tower), true};
    // An earlier tower's refused sale may have left it disabled.
    deleteButton->interactable = true;
    SlideTo(0);
    ShowMark(world.Get<LocalTransform>(tower).position);
    SetUpgradeButtonState(Game::selectedTower.info);
    // An upgrade bar hides itself when another tower is selected or none is, so it has to be
    // brought back here.
    TowerLoaderManager::Instance->RestoreProgress(tower);
    towerInfoUI->InitStatistic(tower, Game::selectedTower.info);
}

void TowerInfoController::OnUnselect() {
    Game::selectedTower = {};
    SlideTo(-COMPONENT_HEIGHT);
    RemoveMark();
}

void TowerInfoController::OnClose() {
    // Publishes instead of calling OnUnselect, which hears the event through Start. The wave ring
    // and the upgrade bars need it too.
    GameEvents::unselectTower.Publish(Empty::_);
}

bool TowerInfoController::CanBeSold(Cell cell) {
    CostMap cells = Utils::GetMap();
    const Point point = Utils::FindPoint(Vec3{cell, 0}, cells);
    // Tries out the sale on the local map: with this cell empty, the costs are worked out anew and
    // each result must pass. A cell without a point changes nothing.
    if (point != Point::kNull) cells.At(point.x, point.y).empty = true;
    return std::ranges::all_of(Utils::MapCalculateCost(cells), Utils::LetsEveryEnemyArrive);
}

// The buttons can still be hit while the panel slides away, with nothing selected any more.
void TowerInfoController::OnDelete() {
    if (!Game::selectedTower.isSelected) return;
    const Entity tower = Game::selectedTower.entity;
    const LocalTransform* place = Game::Entities().Find<LocalTransform>(tower);
    if (!place) return;
    // Refused as a tower on that cell would be: the panel stays, and the button shows that it will not do.
    if (!CanBeSold(HexMap::WorldToCell(place->position))) {
        // Stays so until another tower is selected.
        deleteButton->interactable = false;
        return;
    }
    showDeleteDialog.Publish(tower);
    RemoveMark();
}

void TowerInfoController::OnLevelUp() {
    World& world = Game::Entities();
    const Entity tower = Game::selectedTower.entity;
    // The tag added below marks a running upgrade, so a second click returns here before it can
    // charge the price again.
    if (!world.Exists(tower) || world.Has<TagUpgrade>(tower)) return;

    // Taken afresh from the world, so that duration, price and event all use the tower's current
    // level.
    const TowerInfo info = Game::selectedTower.info = world.Get<TowerInfo>(tower);
    world.Add<TagUpgrade>(tower);
    powerButton->UpdateButton();
    TowerLoaderManager::Instance->CreateProgress(tower, TowerService::GetLevelDurationMs(info.towerType, info.level));
    // The price goes out as a negative sum: 150 is published as -150.
    GameEvents::addMoney.Publish(SaturatingSubtract(0, TowerService::GetLevelPrice(info.towerType, info.level)));
    // Carries the level being left, not the one being reached. TowerInfoUI adds 1 on completion.
    GameEvents::levelUp.Publish({tower, info.towerType, info.level, LevelUpState::START});
}

void TowerInfoController::OnCompleatLevelUp() {
    // The world's record must already hold the new level when COMPLEAT is published, or the
    // buttons would be set for the old one.
    Game::selectedTower.info = Game::Entities().Get<TowerInfo>(Game::selectedTower.entity);
    SetUpgradeButtonState(Game::selectedTower.info);
}

void TowerInfoController::SetUpgradeButtonState(const TowerInfo& info) {
    const bool hasNextLevel = info.level < TowerService::TopLevel(info.towerType);
    // A next level without a threshold counts as earned. At the top level both buttons are hidden.
    const bool earned = hasNextLevel && TowerStatisticController::CanBeUpgradedToLevel(info.towerType, info.level + 1);
    powerButton->Object().SetActive(earned);
    blockUpgradeButton->Object().SetActive(hasNextLevel && !earned);
    if (earned) {
        powerButton->UpdateButton();
    } else if (hasNextLevel) {
        blockUpgradeButton->UpdateButton();
    }
}

void TowerInfoController::SlideTo(float y) {
    // A quick change of selection can come within the half second of a slide, and two tweens would
    // then pull the panel to different places.
    CancelTweens(Object());
    TweenMove(Object().Get<UiRect>(), {0, y}, kSlideSeconds, Ease::easeOutQuint);
}

void TowerInfoController::ShowMark(Vec3 position) {
    // One mark is kept and moved when the selection goes straight from one tower to another.
    if (!neon) neon = selectionMark.InstantiateAt(position);
    // Off and on again, to play its effect from the start.
    neon->SetActive(false);
    neon->position = position;
    neon->SetActive(true);
}

void TowerInfoController::RemoveMark() {
    if (neon) neon->Destroy();
    neon = nullptr;
}

}  // namespace hexward
