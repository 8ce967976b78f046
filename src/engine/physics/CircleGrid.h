// A uniform grid over a set of circles, which finds those that a circle or a swept circle touches.
#pragma once

#include "engine/core/Math.h"
#include "engine/physics/IndexSet.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace hexward {

// The area that a circle covers on its way from one point to another.
struct Capsule {
    Vec2 from{0};
    Vec2 to{0};
    float radius = 0;
};

class CircleGrid {
public:
    struct Circle {
        Vec2 centre;
        float radius;
        std::uint32_t id;
    };

    void Clear();
    void Add(const Circle& circle) { added.push_back(circle); }
    const std::vector<Circle>& Circles() const { return added; }

    // Adds to `marks` the id of every circle that the capsule touches.
    void MarkTouching(const Capsule& capsule, IndexSet& marks);

private:
    // Runs at the first search, so a set that nobody searches is never sorted.
    void Sort();
    int ColumnOf(float x) const;
    int RowOf(float y) const;

    template <class Touches>
    void MarkAlong(const Capsule& capsule, IndexSet& marks, Touches touches) const;

    std::vector<Circle> added;
    // Row by row and cell by cell, so that the cells of one row are a single run.
    std::vector<Circle> sorted;
    std::vector<std::uint32_t> cellStarts;
    std::vector<std::uint32_t> cellOfCircle;
    Vec2 origin{0};
    float cellsPerUnit = 1;
    int columns = 1;
    int rows = 1;
    float largestRadius = 0;
};

}  // namespace hexward
