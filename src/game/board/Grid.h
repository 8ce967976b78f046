// A cost map seen as a graph: which hexagons touch, and what can be reached from where.
#pragma once

#include "game/board/NodeComparers.h"
#include "game/board/NodeFilters.h"
#include "game/model/Records.h"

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

    // Whether every node of `from`, walkable or not, has a way to some node of `to`.
    bool IsPathPossible(const std::vector<Node>& from, const std::vector<Node>& to, const NodeComparer& comparer) const;

private:
    bool CanReach(const Node& source, const std::vector<Node>& to, const NodeComparer& comparer) const;
};

}  // namespace hexward
