/*
 * Formats nodes and measures straight lines between them.
 */
#include "game/board/Node.h"

#include <fmt/core.h>

#include <cmath>

namespace hexward {

std::string Point::ToString() const {
    return fmt::format("x:{}, y:{}", x, y);
}

// Counts in columns and rows, not steps: {1, 0} and {0, 1} touch, yet lie 1.41 apart. Saturating
// keeps Point::kNull from overflowing.
float Point::Distance(Point a, Point b) {
    return std::hypot(static_cast<float>(SaturatingSubtract(a.x, b.x)),
                      static_cast<float>(SaturatingSubtract(a.y, b.y)));
}

float Point::Distance(const Node& a, const Node& b) {
    return Distance(a.pos, b.pos);
}

std::string Node::ToString() const {
    return fmt::format("{} - | s:{} f:{} e:{} |", pos.ToString(), startCost, FullCost(), endCost);
}

}  // namespace hexward
