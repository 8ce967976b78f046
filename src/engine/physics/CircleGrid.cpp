/*
 * Finds the circles that a still or moving circle touches, testing only those in cells near its
 * path. Circles gather in `added`; the first search after a Clear files them by cell into
 * `sorted`, which later searches reuse. So each Add must come before the first search: a later one
 * stays unfound until the next Clear and refill.
 */
#include "engine/physics/CircleGrid.h"

#include <glm/common.hpp>

#include <numeric>

namespace hexward {
namespace {

constexpr float kCirclesPerCell = 4;
constexpr float kSmallestCell = 0.05f;
// Covers the rounding in the sums that choose which cells to look at.
constexpr float kMargin = 0.001f;

// Written so that not a number falls to 0.
int ClampedIndex(float value, int count) {
    // The clamp comes before the cast, since casting a float too large for an int is undefined.
    return value > 0 ? static_cast<int>(std::min(value, static_cast<float>(count - 1))) : 0;
}

}  // namespace

void CircleGrid::Clear() {
    added.clear();
    sorted.clear();
}

int CircleGrid::ColumnOf(float x) const {
    return ClampedIndex((x - origin.x) * cellsPerUnit, columns);
}
int CircleGrid::RowOf(float y) const {
    return ClampedIndex((y - origin.y) * cellsPerUnit, rows);
}

void CircleGrid::Sort() {
    Vec2 far = origin = added.front().centre;
    largestRadius = 0;
    for (const Circle& circle : added) {
        origin = glm::min(origin, circle.centre);
        far = glm::max(far, circle.centre);
        largestRadius = std::max(largestRadius, circle.radius);
    }
    const Vec2 extent = far - origin;
    // 100 circles over 10 by 2 units give ceil(sqrt(25)) = 5 cells along the longer side, 0.5
    // cells per unit, 5 columns and 2 rows. kSmallestCell prevents a division by zero when all
    // centres coincide.
    const float cellsPerSide = std::ceil(std::sqrt(static_cast<float>(added.size()) / kCirclesPerCell));
    cellsPerUnit = std::min(cellsPerSide / std::max({extent.x, extent.y, kSmallestCell}), 1 / kSmallestCell);
    columns = 1 + ClampedIndex(extent.x * cellsPerUnit, static_cast<int>(cellsPerSide));
    rows = 1 + ClampedIndex(extent.y * cellsPerUnit, static_cast<int>(cellsPerSide));

    // A counting sort: the running sum leaves each cell's end, and filling from the back turns that into its start.
    cellStarts.assign(static_cast<std::size_t>(columns) * rows + 1, 0);
    cellOfCircle.resize(added.size());
    for (std::size_t i = 0; i < added.size(); ++i) {
        cellOfCircle[i] = RowOf(added[i].centre.y) * columns + ColumnOf(added[i].centre.x);
        ++cellStarts[cellOfCircle[i]];
    }
    // Counts of 2, 0, 1 and the spare 0 become ends 2, 2, 3, 3, then starts 0, 2, 2, 3. The spare
    // entry keeps the total, which ends the last cell.
    std::partial_sum(cellStarts.begin(), cellStarts.end(), cellStarts.begin());
    sorted.resize(added.size());
    for (std::size_t i = 0; i < added.size(); ++i) sorted[--cellStarts[cellOfCircle[i]]] = added[i];
}

template <class Touches>
void CircleGrid::MarkAlong(const Capsule& capsule, IndexSet& marks, Touches touches) const {
    // Circles are filed by centre alone, so without the largest radius a big circle centred
    // farther off would be missed.
    const float reach = capsule.radius + largestRadius + kMargin;
    const Vec2 span = capsule.to - capsule.from;
    const int lastRow = RowOf(std::max(capsule.from.y, capsule.to.y) + reach);
    for (int row = RowOf(std::min(capsule.from.y, capsule.to.y) - reach); row <= lastRow; ++row) {
        // Only the stretch of the capsule that comes within reach of this row matters to it.
        float enters = 0, leaves = 1;
        if (span.y != 0) {
            // From (0, 0) to (10, 10) with a reach of 1, a row from y 4 to 6 gives 0.3 and 0.7, so
            // x from 2 to 8 is searched. A falling span swaps the two, hence the min and max
            // below.
            const float bottom = origin.y + static_cast<float>(row) / cellsPerUnit - capsule.from.y;
            enters = std::clamp((bottom - reach) / span.y, 0.0f, 1.0f);
            leaves = std::clamp((bottom + 1 / cellsPerUnit + reach) / span.y, 0.0f, 1.0f);
        }
        const float left = capsule.from.x + std::min(span.x * enters, span.x * leaves) - reach;
        const float right = capsule.from.x + std::max(span.x * enters, span.x * leaves) + reach;
        const Circle* circle = sorted.data() + cellStarts[row * columns + ColumnOf(left)];
        const Circle* end = sorted.data() + cellStarts[row * columns + ColumnOf(right) + 1];
        for (; circle < end; ++circle) marks.InsertIf(touches(*circle), circle->id);
    }
}

void CircleGrid::MarkTouching(const Capsule& capsule, IndexSet& marks) {
    if (added.empty()) return;
    if (sorted.empty()) Sort();
    const Vec2 from = capsule.from;
    const auto within = [radius = capsule.radius](Vec2 offset, const Circle& circle) {
        return glm::dot(offset, offset) <= (radius + circle.radius) * (radius + circle.radius);
    };
    const Vec2 span = capsule.to - from;
    const float lengthSquared = glm::dot(span, span);
    if (lengthSquared == 0) {
        MarkAlong(capsule, marks, [=](const Circle& circle) { return within(circle.centre - from, circle); });
        return;
    }
    // The dot product with `along` is the fraction of the way to the nearest point: from (0, 0) to
    // (4, 0), a centre at (1, 2) gives 0.25 and a squared distance of 4.
    MarkAlong(capsule, marks, [=, along = span / lengthSquared](const Circle& circle) {
        const Vec2 offset = circle.centre - from;
        return within(offset - span * std::clamp(glm::dot(offset, along), 0.0f, 1.0f), circle);
    });
}

}  // namespace hexward
