// The extent of the board in the world, for the camera and the header to arrange themselves around.
#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace hexward {

class HexMap;

struct BoardBounds {
    static constexpr float HALF_HEXAGON_WIDTH = 0.25f;

    Vec2 min{0};
    Vec2 max{0};

    // Nothing for a map without tiles. Column by column, an edge moves only for a centre that lies beyond it, so the
    // half step between odd and even rows may stick out at either side.
    static std::optional<BoardBounds> Of(const HexMap& map);
};

}  // namespace hexward
