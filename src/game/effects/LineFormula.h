// A straight line in the board plane, without ends.
#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>

namespace hexward {

class LineFormula {
public:
    // Two equal points make a vertical line.
    LineFormula(Vec3 p1, Vec3 p2);

    // y = a * x + b. A vertical line has an infinite `a`, and its x in `b`.
    float a = 0;
    float b = 0;
    bool isVertical = false;
    bool isHorizontal = false;

    // At depth 0. Parallel lines have none.
    std::optional<Vec3> CrossPoint(const LineFormula& line) const;
    // Whether a point of the line lies from the first point onwards, in the direction of the second.
    bool IsAhead(Vec3 point) const;
    std::string ToString() const;

private:
    // The slope loses all precision on a nearly vertical line, so crossings are worked out from these.
    glm::dvec2 origin;
    glm::dvec2 direction;
};

}  // namespace hexward
