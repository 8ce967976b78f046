// Where an enemy may step next by its path mode, and whether a board lets every enemy arrive.
#pragma once

#include "game/board/Grid.h"
#include "game/model/Enums.h"

#include <optional>

namespace hexward {

// The hexagons that an enemy may step to next. Not walkable when there is nowhere to step to.
struct NextSteps {
    NodeList nodes;
    // It draws one of them at random; otherwise it takes the first.
    bool isDrawn = false;
};
// The one rule by which enemies walk, and by which the board is judged before they do.
NextSteps GetNextSteps(FindPath mode, const Node& node, const Grid& grid);

// Where enemies can walk round for ever without reaching the grid's end portal.
struct Wandering {
    FindPath mode;
    // The start portal that they leave, and a cell of the round.
    Point start;
    Point round;
};
// The first cell that the enemies of `mode` can come to from a start portal and from which no walk of theirs leads to
// the end portal, if there is one. From such a cell every step leads to another such cell, so whoever comes to one
// walks round for ever. A round from which some step leads out is no trap: sooner or later a draw takes them out.
std::optional<Wandering> FindWandering(FindPath mode, const Grid& grid);
// The same for the first path mode that has one.
std::optional<Wandering> FindWandering(const Grid& grid);

}  // namespace hexward
