// What can be seen of the running game at one moment.
#pragma once

#include "game/model/Records.h"

#include <optional>
#include <string>
#include <vector>

namespace hexward {

enum class DialogsTypes;

enum class Outcome { Win, Lose };

constexpr auto EnumNames(Outcome) {
    return Names("win", "lose");
}

struct EnemyState {
    Entity entity;
    unsigned id = 0;
    EnemyType type{};
    int health = 0;
    float speed = 0;
    Vec2 position{0};
};

struct TowerState {
    Entity entity;
    TowerType type{};
    int level = 0;
    Cell cell{0};
    int totalDamage = 0;
};

struct GameState {
    std::string scene;
    // Game seconds since the scene loaded.
    double time = 0;
    int money = 0;
    int life = 0;
    int score = 0;
    int wave = 0;
    int playerLevel = 0;
    std::optional<Outcome> outcome;
    // The kinds that are open, by name.
    std::vector<std::string> dialogs;
    std::vector<std::string> texts;
    std::size_t entities = 0;
    int errors = 0;
    // In the order of their ids, and of their cells.
    std::vector<EnemyState> enemies;
    std::vector<TowerState> towers;

    // All but `wave`, `outcome` and `errors`, which take a session that has been watching.
    static GameState Read();

    // One line.
    std::string ToJson() const;
};

std::vector<TowerState> ReadTowers();
std::optional<TowerState> TowerAt(Cell cell);
bool IsOpen(DialogsTypes kind);
// By the win or game-over dialog, while that is open.
std::optional<Outcome> OutcomeOnScreen();

}  // namespace hexward
