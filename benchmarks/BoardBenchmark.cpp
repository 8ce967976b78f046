// The largest boards that a level may have: the test of a cell while a tower is carried, the test of a tower offered
// for sale, the cost maps that are worked out again after a tower is placed or sold, and the longest frame in which
// one is placed.
#include "engine/scene/HexMap.h"
#include "game/board/MouseZoneController.h"
#include "game/board/Utils.h"
#include "game/hud/TowerInfoController.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "playtest/Driver.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace hexward {
namespace {

// As many of each kind as a map may have.
constexpr int kPortals = 16;

// An open square with the start portals down its left side and the end portals down its right. Every cell can be
// reached, so the floods and searches cover all of it.
std::string LevelOfSide(int side) {
    std::vector<std::string> rows(side, std::string(side, '.'));
    for (int i = 0; i < kPortals; ++i) {
        const int row = (2 * i + 1) * side / (2 * kPortals);
        rows[row].front() = 'S';
        rows[row].back() = 'E';
    }
    return fmt::format(R"({{"uuid": "largest", "life": 10, "startMoney": 1000000000, "map": {{"rows": ["{}"]}}}})",
                       fmt::join(rows, R"(", ")"));
}

// Holds the level's file for as long as the game may read it.
struct LevelFolder {
    explicit LevelFolder(int side) { folder.Write("Levels/Largest.json", LevelOfSide(side)); }
    TempFolder folder;
};

// The game with that board loaded, and its portals open.
class LargeBoard : LevelFolder {
public:
    explicit LargeBoard(int side) : LevelFolder(side), game({.assets = folder.Path()}), side(side) {
        game.Level("Levels/Largest");
    }

    // The cells of the middle column, one after the other, as a cursor dragged down the board meets them.
    Cell NextCell() {
        row = (row + 1) % side;
        return {side / 2, row};
    }

    Driver game;

private:
    int side;
    int row = 0;
};

void PlacementCheck(benchmark::State& state) {
    LargeBoard board(static_cast<int>(state.range(0)));
    const CostMaps maps = Utils::MapCalculateCost();
    for ([[maybe_unused]] auto run : state) {
        benchmark::DoNotOptimize(MouseZoneController::PathIsPossible(board.NextCell(), maps));
    }
}
BENCHMARK(PlacementCheck)->Arg(64)->Arg(96)->Unit(benchmark::kMillisecond);

// The frame in which Sell is pressed: whether the board would let every enemy arrive without the tower.
void SaleCheck(benchmark::State& state) {
    LargeBoard board(static_cast<int>(state.range(0)));
    const Cell cell = board.NextCell();
    Game::tileMap.game->SetTile(cell, Tile::Load("TileMap/Tiles/tower"));
    for ([[maybe_unused]] auto run : state) benchmark::DoNotOptimize(TowerInfoController::CanBeSold(cell));
}
BENCHMARK(SaleCheck)->Arg(64)->Arg(96)->Unit(benchmark::kMillisecond);

void Recompute(benchmark::State& state) {
    const LargeBoard board(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto run : state) benchmark::DoNotOptimize(Utils::MapCalculateCost());
}
BENCHMARK(Recompute)->Arg(64)->Arg(96)->Unit(benchmark::kMillisecond);

// The longest frame of a placement: the finger lifts on a cell that it reached in that same frame, so the cell is
// tested, the tower is built, and the game takes its step. The tower is sold between runs.
void PlaceTower(benchmark::State& state) {
    LargeBoard board(static_cast<int>(state.range(0)));
    const CostMaps maps = Utils::MapCalculateCost();
    const TilePtr tower = Tile::Load("TileMap/Tiles/tower");
    for ([[maybe_unused]] auto run : state) {
        const Cell cell = board.NextCell();
        if (!MouseZoneController::PathIsPossible(cell, maps)) return state.SkipWithError("the cell was refused");
        Game::tileMap.game->SetTile(cell, tower);
        GameEvents::mouseClickChooseTile.Publish({TowerType::GUN, HexMap::CellToWorld(cell)});
        board.game.Step();
        state.PauseTiming();
        board.game.Sell(cell);
        state.ResumeTiming();
    }
}
BENCHMARK(PlaceTower)->Arg(64)->Arg(96)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hexward
