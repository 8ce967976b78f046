// Writes a cost map to the log, a line for each column.
#pragma once

#include "game/model/Records.h"

namespace hexward {

struct GameDebug {
    // The cells' coordinates.
    static void PrintArray(const CostMap& map);
    // Their steps to the end portal.
    static void PrintCostArray(const CostMap& map);
    // Their places in the world.
    static void PrintWordPositionArray(const CostMap& map);
};

}  // namespace hexward
