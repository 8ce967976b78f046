// What must hold between any two frames, whatever the player has done.
#pragma once

#include <string_view>

namespace hexward {

// Both throw with the rule that is broken and the state of the game.
void Require(bool holds, std::string_view rule);
void CheckRules();

}  // namespace hexward
