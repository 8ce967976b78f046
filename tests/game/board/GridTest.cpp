/*
 * Checks how a hex grid lists neighbours, blocks cells and finds paths, then how filters and
 * comparers rank nodes by cost, and how nodes and cost maps print as text. The grids come from a
 * field of equal costs and the ranked nodes are made by hand, so no level is loaded. Results are
 * compared by position alone.
 */
#include "game/board/GameDebug.h"
#include "game/board/Grid.h"
#include "game/board/NodeComparers.h"
#include "support/LogCheck.h"

#include <gmock/gmock.h>

namespace hexward {
namespace {

using testing::ElementsAre;
using Points = std::vector<Point>;

// Every cell is walkable and costs the same.
Grid OpenField(int sizeX, int sizeY) {
    CostMap map(sizeX, sizeY);
    for (int x = 0; x < sizeX; ++x) {
        for (int y = 0; y < sizeY; ++y) map.At(x, y) = {.empty = true, .endCost = 1, .startCost = 1};
    }
    return Grid(map);
}

Points PlacesOf(const NodeList& nodes) {
    Points places;
    for (const Node& node : nodes) places.push_back(node.pos);
    return places;
}

// The position repeats the two costs, so that a kept node can be told by its place: Costing(2, 3)
// stands at (2, 3).
Node Costing(int startCost, int endCost, bool isWalkable = true) {
    return {isWalkable, {startCost, endCost}, startCost, endCost};
}

TEST(Grid, NeighboursComeInAFixedOrder) {
    Grid grid = OpenField(5, 5);
    const auto around = [&grid](Point pos) { return PlacesOf(grid.GetNeighbours(grid.GetNode(pos))); };
    // Odd rows sit half a cell further along than even ones, so (2, 3) touches columns 2 and 3 of
    // the next row, but (2, 2) touches columns 1 and 2.
    EXPECT_EQ(around({2, 3}), (Points{{3, 4}, {3, 3}, {3, 2}, {2, 4}, {1, 3}, {2, 2}}));
    EXPECT_EQ(around({2, 2}), (Points{{2, 3}, {3, 2}, {2, 1}, {1, 3}, {1, 2}, {1, 1}}));
    // Neighbours off the map are left out, which leaves a corner two, and a place outside the map
    // has none.
    EXPECT_EQ(around({0, 0}), (Points{{0, 1}, {1, 0}}));
    EXPECT_EQ(around({5, 0}), Points{});
    grid.Block({0, 1});
    EXPECT_EQ(around({0, 0}), (Points{{1, 0}}));
}

// A wall down column 15, with a gap at the top.
TEST(Grid, FindsAWayForEverySourceOrFails) {
    Grid grid = OpenField(30, 30);
    // These nodes are copies taken before the wall goes up, so blocking their cells later does not
    // change them.
    const Node far = grid.GetNode({29, 29});
    const std::vector near{grid.GetNode({0, 0}), grid.GetNode({3, 7})};
    const Node inTheWall = grid.GetNode({15, 5});
    for (int y = 1; y < 30; ++y) grid.Block({15, y});
    EXPECT_TRUE(grid.IsPathPossible(near, {far}));
    // With no source nothing can fail, but with no goal a source cannot succeed.
    EXPECT_TRUE(grid.IsPathPossible({}, {far}));
    EXPECT_FALSE(grid.IsPathPossible(near, {}));

    grid.Block({15, 0});
    EXPECT_FALSE(grid.IsPathPossible(near, {far}));
    // One source without a way is enough to fail the whole call.
    EXPECT_FALSE(grid.IsPathPossible({far, near[0]}, {far}));
    // A source's own cell may be blocked, and a source that is a goal needs no way at all.
    EXPECT_TRUE(grid.IsPathPossible({far, inTheWall}, {far}));
    grid.Block(far.pos);
    EXPECT_TRUE(grid.IsPathPossible({far}, {far}));
    EXPECT_FALSE(grid.IsPathPossible({inTheWall}, {far}));
}

// MinCostToEndFilter takes the lowest sum, 1 + 3 = 4 against 5, and among equal sums the lowest
// end cost, so (3, 2) beats (2, 3) and (1, 4). MaxCostFilter keeps both places whose sum is 5, but
// the repeated (2, 3) only once. For MaxDiffToEndFilter, 5 - 2 and 4 - 1 tie at 3, and (4, 1),
// with the lower end cost, stays.
TEST(NodeFilters, KeepTheWalkableNodesOfTheBestRankInOrder) {
    const struct {
        const INodeFilter& filter;
        NodeList nodes;
        Points kept;
    } cases[] = {
        {MinCostToEndFilter::filter, {Costing(2, 3), Costing(1, 4), Costing(3, 2), Costing(1, 3)}, {{1, 3}}},
        {MinCostToEndFilter::filter, {Costing(2, 3), Costing(3, 2), Costing(1, 1, false), Costing(1, 4)}, {{3, 2}}},
        {MaxCostFilter::filter, {Costing(1, 1), Costing(2, 3), Costing(3, 2), Costing(2, 3)}, {{2, 3}, {3, 2}}},
        {MaxDiffToEndFilter::filter, {Costing(5, 2), Costing(4, 1), Costing(2, 2)}, {{4, 1}}},
    };
    for (const auto& [filter, nodes, kept] : cases) {
        EXPECT_EQ(PlacesOf(filter.Filtrate(nodes)), kept);
        // With nothing walkable the answer is one default node, not an empty list.
        EXPECT_THAT(filter.Filtrate({Costing(1, 1, false)}), ElementsAre(Node{}));
    }
}

TEST(NodeComparers, PutTheCostlierFirst) {
    const NodeComparer& toEnd = ByNodeCostToEnd::instance;
    EXPECT_EQ(toEnd.Compare(Costing(2, 2), Costing(2, 2, false)), 0);
    // Sums come first: 4 is cheaper than 6, so the first node goes behind, which is 1. Equal sums
    // are settled by the end cost, or by the start cost in the other comparer.
    EXPECT_EQ(toEnd.Compare(Costing(2, 2), Costing(5, 1)), 1);
    EXPECT_EQ(toEnd.Compare(Costing(2, 2), Costing(3, 1)), -1);
    EXPECT_EQ(ByNodeCostToStart::instance.Compare(Costing(2, 2), Costing(3, 1)), 1);

    const Node one{true, {0, 0}, 2, 2};
    const Node twin{true, {1, 0}, 2, 2};
    EXPECT_EQ(toEnd.Compare(one, twin), -1);
    EXPECT_EQ(toEnd.Compare(twin, one), -1);
}

TEST(Node, MeasuresAndDescribesItself) {
    EXPECT_EQ(Point::Distance(Costing(1, 6), Costing(4, 2)), 5);
    // The result is more than an int can hold, so the distance has to be worked out in floating
    // point.
    EXPECT_GT(Point::Distance(Point::kNull, {1, -1}), 3e9f);
    EXPECT_EQ((Node{true, {1, 2}, 3, 4}).ToString(), "x:1, y:2 - | s:3 f:7 e:4 |");
}

TEST(GameDebug, WritesAMapColumnByColumn) {
    const LogCheck log;
    CostMap map(2, 2);
    // Only (0, 1) is filled in, and it turns up second on the first line: x picks the line and y
    // the place in it.
    map.At(0, 1) = {.WordPosition = {0.5f, 2, 0}, .CellPosition = {3, 4, 0}, .endCost = -1};
    std::vector<std::string> messages;
    const LogWatcher watcher([&](LogLevel, std::string_view message) { messages.emplace_back(message); });
    GameDebug::PrintArray(map);
    GameDebug::PrintCostArray(map);
    GameDebug::PrintWordPositionArray(map);
    EXPECT_THAT(messages,
                ElementsAre("(0, 0) (3, 4) ", "(0, 0) (0, 0) ", "0 -1 \n0 0 \n", "[0, 0] [0.5, 2] \n[0, 0] [0, 0] \n"));
}

}  // namespace
}  // namespace hexward
