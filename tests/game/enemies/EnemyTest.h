// The fixture of the enemy tests: a catalogue of round numbers, and small boards.
#pragma once

#include "engine/ecs/World.h"
#include "engine/scene/HexMap.h"
#include "game/enemies/EnemySpawner.h"
#include "game/model/GameEvents.h"
#include "support/GameTest.h"

#include <fmt/format.h>

namespace hexward {

// A test loads a board first, then spawns through EnemySpawner::Instance and reads or writes the
// components of the live world directly.
class EnemyTest : public GameTest {
protected:
    // The last row is row 0, and its first character is cell (0, 0).
    using Rows = std::vector<std::string>;
    static inline const Rows kLane{"S....E"};

    // Registers the catalogue ahead of any LoadBoard. A pentagon names a square as its child and a
    // square a triangle. Expected values in the tests are worked out from these numbers, such as
    // the hexagon's health of 10.
    EnemyTest() {
        AddAsset("Settings/EnemySettings.json", R"({"enemies": [
            {"type": "TRIANGLE", "findPath": "SHORTEST", "health": 1, "speed": 1, "score": 10, "money": 0},
            {"type": "SQUARE", "findPath": "RANDOM", "health": 3.9, "speed": 1, "score": 20, "money": 20,
             "child": "TRIANGLE"},
            {"type": "PENTAGON", "findPath": "ROUNDED", "health": 10, "speed": 1, "score": 30, "money": 300,
             "child": "SQUARE", "healthBarOffset": {"x": 0.1, "y": -0.3}},
            {"type": "HEXAGON", "findPath": "SHORTEST", "health": 10, "speed": 1, "score": 40, "money": 4}]})");
    }

    // By default one wave sends a triangle, which comes only once the waves are started.
    static constexpr std::string_view kOneTriangle = R"({"enemyCounts": [{"enemy": "TRIANGLE", "count": 1}]})";

    static std::string LevelJson(const Rows& rows, std::string_view waves = kOneTriangle, int life = 1000) {
        // Doubled braces come out as single ones. The separator closes one quoted row and opens
        // the next, so two rows become two JSON strings. The waves go in unquoted as the inside of
        // a list, so several of them need commas between them.
        return fmt::format(R"({{"uuid": "test", "levelName": "Test", "life": {}, "startMoney": 0,
                               "map": {{"origin": [0, 0], "rows": ["{}"]}}, "waves": {{"context": [{}]}}}})",
                           life, fmt::join(rows, R"(", ")"), waves);
    }
    void LoadBoard(const Rows& rows, std::string_view waves = kOneTriangle, int life = 1000) {
        LoadLevel(LevelJson(rows, waves, life));
    }

    static Entity Spawn(EnemyType type) { return EnemySpawner::Instance->SpawnEnemy(type); }
    static Entity Spawn(EnemyType type, Cell cell, int damage = 0) {
        // With damage the enemy starts out wounded: a hexagon given 5 has 5 of its 10 health left.
        return EnemySpawner::Instance->SpawnEnemy(type, HexMap::CellToWorld(cell), damage);
    }
    // Returns a reference into the component, so assigning to it moves the enemy.
    static Vec3& PositionOf(Entity enemy) { return Of<LocalTransform>(enemy).position; }
    static std::vector<Entity> Enemies() { return World::Get().Query<EnemyInfo>().Entities(); }

    static void Hurt(Entity enemy, int damage) {
        // Both fields change together, as a heal later moves them in opposite directions. Health
        // may drop below 0; removing the enemy is left to the frames that follow.
        Of<EnemyInfo>(enemy).health -= damage;
        Of<EnemyInfo>(enemy).damageReceived += damage;
    }
};

}  // namespace hexward
