/*
 * Checks the state of the game and throws at the first rule found broken. CheckRules looks at the
 * dialogs unless another scene has been asked for, then at the menu, and at money, score, towers
 * and enemies only once a level is loaded. Each check goes through Require, which puts the frame
 * and the game's state into the message.
 */
#include "reliability/Rules.h"

#include "engine/core/Clock.h"
#include "engine/ecs/World.h"
#include "engine/scene/HexMap.h"
#include "engine/scene/Scenes.h"
#include "game/board/MouseZoneController.h"
#include "game/dialogs/Dialog.h"
#include "game/dialogs/DialogService.h"
#include "game/model/Components.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "playtest/GameState.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace hexward {
namespace {

constexpr std::size_t kLongestReport = 2000;

void CheckDialogs() {
    std::size_t shown = 0;
    std::size_t cursors = 0;
    Scenes::Get().Root().ForEachInTree([&](const SceneObject& object) {
        const auto* dialog = object.Find<Dialog>();
        shown += dialog && !dialog->isHide();
        cursors += object.Find<MouseZoneController>() != nullptr;
    });
    // Fewer may be shown than are open, since a hidden dialog is not counted here.
    Require(shown <= Game::dialogService->OpenDialogs().size(), "every dialog on screen counts as open");
    Require(cursors == (MouseZoneController::isCreatingTowerPhase() ? 1 : 0), "only a placement has a cursor");

    const int halts =
        IsOpen(DialogsTypes::WIN_GAME) + IsOpen(DialogsTypes::GAME_OVER) + IsOpen(DialogsTypes::STOP_GAME);
    Require(halts <= 1, "a level is never two of won, lost and paused");
    // With none of the three open the scale must be exactly 1; with one open any scale passes.
    Require(halts == 1 || Clock::Get().timeScale == 1, "the time runs unless the level is over or paused");
}

void CheckTowers() {
    const std::vector<TowerState> towers = ReadTowers();
    std::vector<Cell> builtOn;
    for (const auto& [cell, tile] : Game::tileMap.game->PaintedCells()) {
        if (tile->name == "tower") builtOn.push_back(cell);
    }
    // Compared in order as well as in number, so both lists must run through the cells alike. Two
    // towers on one cell, a tower without its tile or a tile without its tower each break the
    // rule.
    Require(std::ranges::equal(towers, builtOn, {}, &TowerState::cell), "each built-on cell holds one tower");
    for (const TowerState& tower : towers) {
        Require(tower.level >= 1 && tower.level <= 3, "a tower's level is from 1 to 3");
        Require(tower.totalDamage >= 0, "a tower's damage does not run backwards");
    }
    const SelectedTower& selected = Game::selectedTower;
    Require(!selected.isSelected || World::Get().Exists(selected.entity), "the selected tower exists");
}

void CheckEnemies() {
    for (auto [enemy, info, transform] : World::Get().Query<EnemyInfo, LocalTransform>()) {
        // One NaN or infinite coordinate spoils the length, so a single test covers all the axes.
        Require(std::isfinite(glm::length(transform.position)), "an enemy has a place");
        Require(std::isfinite(info.speed) && info.speed >= 0, "an enemy has a speed");
        Require(info.health <= info.maxHealth, "no enemy is healthier than it can be");
    }
}

}  // namespace

void Require(bool holds, std::string_view rule) {
    if (holds) return;
    // The state is read only on failure, so a rule that holds does not pay for it.
    throw std::logic_error(fmt::format("In frame {} it is not true that {}: {}", Clock::Get().Frame(), rule,
                                       GameState::Read().ToJson().substr(0, kLongestReport)));
}

void CheckRules() {
    // The dialog that ends a scene has answered, but stays to the end of the frame.
    if (!Scenes::Get().IsLoadRequested()) CheckDialogs();
    if (Scenes::Get().ActiveName() == "Menu") Require(World::Get().Count() == 0, "the menu has no entities");
    // The rest reads the level's own tiles and towers, so it waits until a level is loaded.
    if (!GameEvents::isGameLoaded.Value()) return;

    Require(Game::money >= 0, "nothing is bought on credit");
    Require(Game::score >= 0, "the score is not negative");
    CheckTowers();
    CheckEnemies();
}

}  // namespace hexward
