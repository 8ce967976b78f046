// Two orders of nodes by their costs, the costliest first.
#pragma once

#include "game/board/Node.h"

#include <utility>

namespace hexward {

class NodeComparer {
public:
    // 0 for the same node, +1 when `x` is cheaper, and otherwise -1. Two nodes that cost the same give -1 both ways
    // round, so this is no order to sort by.
    int Compare(const Node& x, const Node& y) const {
        if (x == y) return 0;
        return std::pair(x.FullCost(), x.*tieCost) < std::pair(y.FullCost(), y.*tieCost) ? 1 : -1;
    }

protected:
    constexpr explicit NodeComparer(int Node::*tieCost) : tieCost(tieCost) {}

private:
    int Node::*tieCost;
};

struct ByNodeCostToEnd : NodeComparer {
    static const ByNodeCostToEnd instance;
    constexpr ByNodeCostToEnd() : NodeComparer(&Node::endCost) {}
};
inline constexpr ByNodeCostToEnd ByNodeCostToEnd::instance;

struct ByNodeCostToStart : NodeComparer {
    static const ByNodeCostToStart instance;
    constexpr ByNodeCostToStart() : NodeComparer(&Node::startCost) {}
};
inline constexpr ByNodeCostToStart ByNodeCostToStart::instance;

}  // namespace hexward
