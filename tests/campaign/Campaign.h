// The shipped levels as the menu offers them, and the scripts that play them.
#pragma once

#include "game/model/ScriptableLevel.h"

#include <string>
#include <vector>

namespace hexward {

// The levels of one asset of planets, such as "Levels/BasicMode/Hard". These two need a running game.
std::vector<LevelPtr> LevelsOf(std::string_view planets);
std::vector<LevelPtr> AllLevels();

struct Playthrough {
    std::string name;
    std::string script;
    // The path that its `level` command names.
    std::string level;
    // Where it builds, in order.
    std::vector<Cell> sites;
};

// In the order of their names.
std::vector<Playthrough> Playthroughs();

}  // namespace hexward
