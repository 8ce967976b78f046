/*
 * Sets up a battle and holds it at a constant size while its frames are timed. The constructor
 * builds and upgrades the towers on an empty board, then lets the enemies in and runs until the
 * crowd is steady. Event handlers only count: they add to the tally and to `missing`, the number
 * of enemies owed, which Reinforce spawns after each game step. Measure samples the world once per
 * game second with the timer paused, and Report turns sums and tally into counters.
 */
#include "Siege.h"

#include "engine/ecs/World.h"
#include "engine/physics/Bodies.h"
#include "engine/scene/HexMap.h"
#include "game/enemies/EnemySpawner.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "game/model/ScriptableMap.h"
#include "game/model/Tags.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace hexward {
namespace {

constexpr int kTopLevel = 3;
// The most frames that one level of upgrading is waited for, so an upgrade that never ends cannot
// hang the run.
constexpr int kUpgradeFrames = 60 * 60;
// Several lifetimes of an enemy, after which the pools have grown to their size.
constexpr int kSettleFrames = 30 * 60;
// How far from a cell's centre an enemy may appear.
constexpr float kScatter = 0.12f;

// Eight rows of towers with gaps at alternating places: sixty in all, and a winding way between them.
std::vector<Cell> TowerSites() {
    std::vector<Cell> sites;
    for (int y = 15; y >= 1; y -= 2) {
        for (int x = 0; x <= 8; ++x) {
            // Rows 15, 11, 7 and 3 are open at x 4 and hold eight towers each; rows 13, 9, 5 and 1
            // are open at x 1 and 7 and hold seven. That makes 32 + 28 = 60.
            const bool isGap = y % 4 == 1 ? x == 1 || x == 7 : x == 4;
            if (!isGap) sites.emplace_back(x, y);
        }
    }
    return sites;
}

// The first stands in a corner near the start, from where a wormhole holds up the fewest.
std::vector<TowerType> TowerTypes(int count, Siege::Mix mix) {
    std::vector<TowerType> types{TowerType::GRAVITIES};
    while (std::ssize(types) < count) {
        // Each round adds every other type once, so the list may end up longer than the count.
        // BuildTowers reads only as many as it needs.
        std::ranges::remove_copy(kEnumValues<TowerType>, std::back_inserter(types), TowerType::GRAVITIES);
        if (mix == Siege::Mix::Even) types.push_back(TowerType::GRAVITIES);
    }
    return types;
}

}  // namespace

Siege::Siege(int towerCount, int enemyCount, Mix mix) : game({.assets = HEXWARD_BENCH_ASSETS}) {
    game.Level("Levels/Siege");
    BuildTowers(towerCount, mix);
    Upgrade(towers);
    EnemySpawner::Instance->OnStartGame();

    // Gathered after the towers are built, since Build has by then painted their cells with
    // another tile.
    for (const auto& [cell, tile] : Game::tileMap.game->PaintedCells()) {
        if (tile->name == TileName::kEmpty) freeCells.push_back(HexMap::CellToWorld(cell));
    }
    Listen();
    // The whole crowd is owed at first, so the first Step spawns it by the same way that later
    // replaces losses.
    missing = enemyCount;
    for (int frame = 0; frame < kSettleFrames; ++frame) Step();
    // What happened while settling must not count towards the rates.
    tally = {};
}

void Siege::BuildTowers(int count, Mix mix) {
    const std::vector<TowerType> types = TowerTypes(count, mix);
    const std::vector<Cell> sites = TowerSites();
    // Spreads the towers over the sites: of 40, the first four take sites 0, 1, 3 and 4. Above 60
    // a site would come up twice, so the count must not exceed that.
    for (int i = 0; i < count; ++i) towers.push_back(Build(types[i], sites.at(i * sites.size() / count)));
}

// As the cursor does it, but whether the player has unlocked the type or not.
Entity Siege::Build(TowerType type, Cell cell) {
    Game::tileMap.game->SetTile(cell, Tile::Load("TileMap/Tiles/tower"));
    GameEvents::mouseClickChooseTile.Publish({type, HexMap::CellToWorld(cell)});
    GameEvents::unselectTower.Publish(Empty::_);
    // The event hands nothing back, so the new tower is looked up by its cell.
    return TowerAt(cell).value().entity;
}

void Siege::Upgrade(std::span<const Entity> chosen) {
    World& world = World::Get();
    for (int level = 1; level < kTopLevel; ++level) {
        for (const Entity tower : chosen) {
            world.Add<TagUpgrade>(tower);
            GameEvents::levelUp.Publish({tower, world.Get<TowerInfo>(tower).towerType, level, LevelUpState::START});
        }
        // All chosen towers upgrade side by side, and the next level waits until the tag is gone
        // from the whole world. The battle goes on meanwhile, with losses replaced.
        for (int frame = 0; frame < kUpgradeFrames && !world.Query<TagUpgrade>().IsEmpty(); ++frame) Step();
    }
}

// A tower that the game will not sell, for its cell would open a pocket beside a start, stays, and the next goes.
void Siege::RebuildOldestTower() {
    for (std::size_t tried = 0; tried < towers.size(); ++tried) {
        // Takes the oldest from the front to the back before trying it. From A, B, C this tries A;
        // if A is refused, the next turn leaves C, A, B and tries B. A rebuilt tower takes over
        // the last place, as the newest.
        std::ranges::rotate(towers, towers.begin() + 1);
        Entity& tower = towers.back();
        // Type and cell are read before the sale, because Build needs both once the old tower is
        // gone.
        const TowerType type = World::Get().Get<TowerInfo>(tower).towerType;
        const Cell cell = HexMap::WorldToCell(World::Get().Get<LocalTransform>(tower).position);
        try {
            game.Sell(cell);
        } catch (const Refusal&) {
            continue;
        }
        tower = Build(type, cell);
        Upgrade({&tower, 1});
        return;
    }
    throw std::logic_error("no tower can be sold");
}

void Siege::Listen() {
    const auto fired = [this](TowerType type) { tally.hasFired[IndexOf(type)] = true; };
    GameEvents::towerTotalDealtDamage.Subscribe(listening, [fired](const TowerDealtDamageDTO& dealt) {
        // A report of zero damage does not prove that the type has fired.
        if (dealt.damage > 0) fired(dealt.towerInfo.towerType);
    });
    // The one tower that deals no damage.
    GameEffectsEvents::freeze.Subscribe(listening, [fired](const auto&) { fired(TowerType::FREEZE); });
    GameEffectsEvents::hitEnemy.Subscribe(listening, [this](const auto&) { ++tally.hits; });
    GameEvents::destroyEnemy.Subscribe(listening, [this](const auto&) { ++tally.kills, ++missing; });
    GameEvents::enemyFinishMap.Subscribe(listening, [this](Vec3) { ++tally.arrivals, ++missing; });
}

void Siege::Step() {
    game.Step();
    Reinforce();
    ++tally.frames;
}

void Siege::Reinforce() {
    // Spawning waits until the game's step is over, so no enemy is added from inside the event
    // that reported a loss.
    for (; missing > 0; --missing) {
        const Vec3 scatter{random.Range(-kScatter, kScatter), random.Range(-kScatter, kScatter), 0};
        // Drawn in a statement of its own: as arguments of one call, the two picks would have no
        // fixed order, and the same seed could give different battles.
        const Vec3 position = random.Pick(freeCells) + scatter;
        EnemySpawner::Instance->SpawnEnemy(random.Pick(kEnumValues<EnemyType>), position);
    }
}

void Siege::Survey() {
    World& world = World::Get();
    std::set<Cell, HexMap::ColumnsFirst> cells;
    for (auto [enemy, info, transform] : world.Query<EnemyInfo, LocalTransform>()) {
        // An enemy without health that is still in the world is left out here, though its cell is
        // counted below.
        surveyed["enemies"] += info.health > 0;
        surveyed["walking"] += info.speed > 0 && !world.Has<TagEnemyStopWalk>(enemy);
        cells.insert(HexMap::WorldToCell(transform.position));
    }
    surveyed["cells"] += static_cast<double>(cells.size());
    for (auto [tower, info, follow, zone] : world.Query<TowerInfo, EnemyFollow, TriggerContacts>()) {
        surveyed["towersAiming"] += info.level == kTopLevel && follow.entity;
        surveyed["contacts"] += static_cast<double>(zone.list.size());
    }
    surveyed["bullets"] += static_cast<double>(world.Query<FollowBullet>().Entities().size());
    ++surveys;
}

void Siege::Measure(benchmark::State& state, int seconds, const std::function<void()>& frame) {
    const int fps = game.Options().fps;
    // Every frame is one iteration, so at 60 frames a second a batch of 60 seconds is 3600
    // iterations and the time is given per frame.
    while (state.KeepRunningBatch(seconds * fps)) {
        for (int second = 0; second < seconds; ++second) {
            for (int i = 0; i < fps; ++i) frame();
            state.PauseTiming();
            Survey();
            state.ResumeTiming();
        }
    }
    Report(state);
}

void Siege::Report(benchmark::State& state) const {
    const auto perSecond = [this](std::int64_t count) {
        // With 120 kills in 3600 frames at 60 frames a second this gives 2. It needs at least one
        // frame in the tally.
        return static_cast<double>(count * game.Options().fps) / static_cast<double>(tally.frames);
    };
    for (const auto& [name, sum] : surveyed) state.counters[name] = sum / surveys;
    state.counters["hits/s"] = perSecond(tally.hits);
    state.counters["kills/s"] = perSecond(tally.kills);
    state.counters["arrivals/s"] = perSecond(tally.arrivals);
    state.counters["typesFired"] = static_cast<double>(std::ranges::count(tally.hasFired, true));

    // This also asks for enough towers that each type is among them.
    if (std::ranges::count(tally.hasFired, false) > 0) state.SkipWithError("a type of tower never fired");
    if (game.State().errors > 0) state.SkipWithError("the game logged an error");
}

}  // namespace hexward
