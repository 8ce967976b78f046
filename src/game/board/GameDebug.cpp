/*
 * Turns a cost map into text through one Column helper, with a small function that describes a
 * cell. A line holds one x with y growing along it, so the board appears on its side.
 */
#include "game/board/GameDebug.h"

#include "engine/core/Log.h"

namespace hexward {
namespace {

using Describe = std::string (*)(const TileBasePosition&);

// Describe is a plain function pointer, so the lambdas passed in cannot capture anything.
std::string Column(const CostMap& map, int x, Describe describe) {
    std::string line;
    for (int y = 0; y < map.SizeY(); ++y) line += describe(map.At(x, y)) + ' ';
    return line;
}

void PrintTable(const CostMap& map, Describe describe) {
    std::string table;
    for (int x = 0; x < map.SizeX(); ++x) table += Column(map, x, describe) + '\n';
    Log::Info(table);
}

}  // namespace

void GameDebug::PrintArray(const CostMap& map) {
    const Describe coordinates = [](const TileBasePosition& cell) {
        return fmt::format("({}, {})", cell.CellPosition.x, cell.CellPosition.y);
    };
    // Logs one message per column, where PrintTable joins them all into one.
    for (int x = 0; x < map.SizeX(); ++x) Log::Info(Column(map, x, coordinates));
}

void GameDebug::PrintCostArray(const CostMap& map) {
    PrintTable(map, [](const TileBasePosition& cell) { return std::to_string(cell.endCost); });
}

void GameDebug::PrintWordPositionArray(const CostMap& map) {
    PrintTable(map, [](const TileBasePosition& cell) {
        return fmt::format("[{}, {}]", cell.WordPosition.x, cell.WordPosition.y);
    });
}

}  // namespace hexward
