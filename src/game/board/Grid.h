// A cost map seen as a graph: which hexagons touch, and what can be reached from where.
#pragma once

#include "game/board/NodeFilters.h"
#include "game/model/Records.h"

#include <algorithm>
#include <array>
#include <vector>

namespace hexward {

class Grid {
public:
    explicit Grid(const CostMap& map);

    Array2D<Node> nmap;
    // The nodes whose start cost is 0, and those whose end cost is, ordered by x and then by y.
    std::vector<Node> starts;
    std::vector<Node> ends;

    Grid Copy() const { return *this; }

    // Node::kNull outside the grid.
    const Node& GetNode(Point pos) const { return nmap.Contains(pos.x, pos.y) ? nmap.At(pos.x, pos.y) : Node::kNull; }
    // Makes the node unwalkable. Does nothing outside the grid.
    void Block(Point pos);

    // The walkable ones: to the right from top to bottom, then to the left from top to bottom. Enemies break ties by
    // this order.
    NodeList GetNeighbours(const Node& node) const;
    NodeList GetNeighbours(const Node& node, const INodeFilter& filter) const {
        return FilterNodes(GetNeighbours(node), filter);
    }
    static NodeList FilterNodes(const NodeList& nodes, const INodeFilter& filter) { return filter.Filtrate(nodes); }
    // The same, handed to `visit` one by one: the floods over a whole grid spend half their time on the lists
    // otherwise.
    template <class Visit>
    void ForEachNeighbour(const Node& node, Visit visit) const {
        const Point pos = node.pos;
        for (const Point step : pos.y & 1 ? kOddRowNeighbours : kEvenRowNeighbours) {
            const Node& neighbour = GetNode({SaturatingAdd(pos.x, step.x), SaturatingAdd(pos.y, step.y)});
            if (neighbour.isWalkable) visit(neighbour);
        }
    }
    // The positions around `pos`, in the order above, inside the grid or not.
    static std::array<Point, 6> NeighboursOf(Point pos) {
        std::array<Point, 6> around;
        std::ranges::transform(pos.y & 1 ? kOddRowNeighbours : kEvenRowNeighbours, around.begin(), [pos](Point step) {
            return Point{SaturatingAdd(pos.x, step.x), SaturatingAdd(pos.y, step.y)};
        });
        return around;
    }

    // Whether every node of `from`, walkable or not, has a way to some node of `to`. It takes one walk over the nodes
    // however many there are in `from`.
    bool IsPathPossible(const std::vector<Node>& from, const std::vector<Node>& to) const;

private:
    // Odd rows sit half a hexagon to the right.
    static constexpr Point kEvenRowNeighbours[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 1}, {-1, 0}, {-1, -1}};
    static constexpr Point kOddRowNeighbours[] = {{1, 1}, {1, 0}, {1, -1}, {0, 1}, {-1, 0}, {0, -1}};

    // Marks the walkable nodes of `to`, and every walkable node that a walk over walkable nodes leads to from them.
    Array2D<char> SearchFrom(const std::vector<Node>& to) const;
};

}  // namespace hexward
