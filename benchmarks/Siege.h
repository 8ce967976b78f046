// The scene that the benchmarks measure: the real game, with towers at their top level firing into a steady crowd.
#pragma once

#include "engine/core/Random.h"
#include "engine/ecs/Entity.h"
#include "engine/reactive/Lifetime.h"
#include "game/model/Enums.h"
#include "playtest/Driver.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace benchmark {
class State;
}

namespace hexward {

// Enemies are hit, slowed, healed and killed as in any level. Each one that dies or gets through is replaced on a
// random free cell, so the crowd keeps its size and stays spread over the board.
class Siege {
public:
    // A few wormhole towers keep most of any crowd in heaps. With only one, it walks; the other types share equally.
    enum class Mix { OneWormhole, Even };

    // Returns once the battle has settled into its steady state.
    Siege(int towerCount, int enemyCount, Mix mix = Mix::OneWormhole);

    // Sells the tower built longest ago that the game will sell, and builds and upgrades its like in the same place.
    void RebuildOldestTower();

    // One frame of 1/60 s, and the spawns that make up for its losses.
    void Step();

    // Times that many seconds of calls to `frame`, which must take one step each. A fixed stretch of game time makes
    // every run measure the same frames. The run's counters say what happened meanwhile, and it fails when the scene
    // was not what it claims to be.
    void Measure(benchmark::State& state, int seconds, const std::function<void()>& frame);

    Driver game;

private:
    struct Tally {
        std::int64_t frames = 0;
        std::int64_t hits = 0;
        std::int64_t kills = 0;
        std::int64_t arrivals = 0;
        std::array<bool, kEnumValues<TowerType>.size()> hasFired{};
    };

    void BuildTowers(int count, Mix mix);
    Entity Build(TowerType type, Cell cell);
    void Upgrade(std::span<const Entity> chosen);
    void Listen();
    void Reinforce();
    void Survey();
    void Report(benchmark::State& state) const;

    std::vector<Entity> towers;
    std::vector<Vec3> freeCells;
    RandomStream random{1};
    int missing = 0;
    Tally tally;
    // What was on the board, summed over the surveys.
    std::map<std::string, double> surveyed;
    int surveys = 0;
    Lifetime listening;
};

}  // namespace hexward
