/*
 * Copies the live game into plain values that can be searched, compared and printed.
 * GameState::Read gathers everything in one go, and ToJson then works from that copy without
 * touching the game again. TowerAt, IsOpen and OutcomeOnScreen ask the game afresh on each call,
 * so an answer kept across a frame may be stale.
 */
#include "playtest/GameState.h"

#include "engine/ecs/World.h"
#include "engine/scene/HexMap.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvases.h"
#include "game/dialogs/DialogService.h"
#include "game/model/Components.h"
#include "game/model/Game.h"
#include "game/services/PlayerDataService.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace hexward {
namespace {

using Json = nlohmann::ordered_json;

std::vector<EnemyState> ReadEnemies() {
    std::vector<EnemyState> enemies;
    for (auto [entity, info, id, transform] : World::Get().Query<EnemyInfo, EnemyIDComponent, LocalTransform>()) {
        enemies.push_back({entity, id.enemyID, info.enemyType, info.health, info.speed, Vec2{transform.position}});
    }
    // Sorting by id keeps the output independent of the order in which the world hands out its
    // entities.
    std::ranges::stable_sort(enemies, {}, &EnemyState::id);
    return enemies;
}

std::vector<std::string> ReadDialogs() {
    std::vector<std::string> names;
    for (const DialogsTypes kind : Game::dialogService->OpenDialogs()) names.push_back(NameOf(kind));
    return names;
}

// Spares the reader the noise in a float's last digits.
double Rounded(double value) {
    // Keeps four decimals: 1.23456 becomes 1.2346.
    return std::round(value * 10000) / 10000;
}

}  // namespace

std::vector<TowerState> ReadTowers() {
    std::vector<TowerState> towers;
    for (auto [entity, info, transform] : World::Get().Query<TowerInfo, LocalTransform>()) {
        // The statistic is optional. A tower without one is still listed, with a total damage of
        // 0.
        const auto* statistic = World::Get().Find<TowerStatisticComponent>(entity);
        const Cell cell = HexMap::WorldToCell(transform.position);
        towers.push_back({entity, info.towerType, info.level, cell, statistic ? statistic->totalDamage : 0});
    }
    std::ranges::stable_sort(towers, HexMap::ColumnsFirst{}, &TowerState::cell);
    return towers;
}

// Searches a fresh list and returns a copy, since that list dies with the call. An empty cell
// gives nullopt.
std::optional<TowerState> TowerAt(Cell cell) {
    const std::vector<TowerState> towers = ReadTowers();
    const auto tower = std::ranges::find(towers, cell, &TowerState::cell);
    return tower == towers.end() ? std::nullopt : std::optional(*tower);
}

bool IsOpen(DialogsTypes kind) {
    return Game::dialogService->isOpenDialog(kind);
}

std::optional<Outcome> OutcomeOnScreen() {
    // The win dialog is asked about first, so it decides if both should be open.
    if (IsOpen(DialogsTypes::WIN_GAME)) return Outcome::Win;
    if (IsOpen(DialogsTypes::GAME_OVER)) return Outcome::Lose;
    return std::nullopt;
}

GameState GameState::Read() {
    // Designated initializers must follow the order in which the fields are declared. The three
    // fields left out keep their defaults until Session::State fills them in.
    return {.scene = Scenes::Get().ActiveName(),
            .time = Scenes::Get().SecondsSinceLoad(),
            .money = Game::money,
            .life = Game::life,
            .score = Game::score,
            .playerLevel = PlayerDataService::GetActualLevel(),
            .dialogs = ReadDialogs(),
            .texts = Canvases::Get().VisibleTexts(),
            .entities = World::Get().Count(),
            .enemies = ReadEnemies(),
            .towers = ReadTowers()};
}

std::string GameState::ToJson() const {
    // The ordered JSON type prints the keys in the order written here. An outcome that is not yet
    // known prints as null, and the two lists start as arrays so that an empty one prints as []
    // and not as null.
    Json json = {{"scene", scene},
                 {"time", Rounded(time)},
                 {"money", money},
                 {"life", life},
                 {"score", score},
                 {"wave", wave},
                 {"playerLevel", playerLevel},
                 {"outcome", outcome ? Json(NameOf(*outcome)) : Json()},
                 {"dialogs", dialogs},
                 {"texts", texts},
                 {"entities", entities},
                 {"errors", errors},
                 {"enemies", Json::array()},
                 {"towers", Json::array()}};
    for (const EnemyState& enemy : enemies) {
        json["enemies"].push_back({{"id", enemy.id},
                                   {"type", NameOf(enemy.type)},
                                   {"health", enemy.health},
                                   {"speed", Rounded(enemy.speed)},
                                   {"x", Rounded(enemy.position.x)},
                                   {"y", Rounded(enemy.position.y)}});
    }
    for (const TowerState& tower : towers) {
        json["towers"].push_back({{"type", NameOf(tower.type)},
                                  {"level", tower.level},
                                  {"cell", {tower.cell.x, tower.cell.y}},
                                  {"totalDamage", tower.totalDamage}});
    }
    // An indent of -1 keeps everything on one line. Letters outside ASCII stay as they are, and
    // bytes that are not valid UTF-8 are replaced, where the default handler would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace hexward
