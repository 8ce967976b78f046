// The tiles of a level's board.
#pragma once

#include "engine/core/Math.h"
#include "game/model/Enums.h"

#include <string>
#include <vector>

namespace hexward {

class Data;

// The tiles under "TileMap/Tiles/". One with "walk" in its name can be walked on.
namespace TileName {
inline constexpr const char* kWall = "wall";
inline constexpr const char* kEmpty = "empty_walk";
inline constexpr const char* kSpecial = "special_walk";
inline constexpr const char* kSpeed = "speed_walk";
inline constexpr const char* kHealth = "health_walk";
inline constexpr const char* kStart = "start_walk";
inline constexpr const char* kEnd = "stop_walk";
}  // namespace TileName

// One tile.
struct TileMap {
    Cell position{0};
    std::string tileName;
    TileType type{};
};

struct ScriptableMap {
    // In reading order: the top row first.
    std::vector<TileMap> tiles;
};

// From "rows", a character for each cell, and "origin", the cell of the bottom row's first character.
void Parse(const Data& data, ScriptableMap& map);

}  // namespace hexward
