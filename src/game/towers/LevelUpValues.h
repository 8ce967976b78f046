// The weapon values of every tower type at levels 1, 2 and 3. What is not listed here comes from the type's template;
// prices, durations, zones and sprites are in the tower catalogue.
#pragma once

#include "game/towers/TowerLevelUp.h"

#include <span>

namespace hexward {

std::span<const TowerLevelUp* const> AllLevelUpRules();

}  // namespace hexward
