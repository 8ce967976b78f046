// The rules by which an enemy narrows its neighbours down to the ones it may step to.
#pragma once

#include "game/board/Node.h"

namespace hexward {

class INodeFilter {
public:
    // The walkable nodes of the best rank, in their order. With none, it is one blank node that is not walkable.
    virtual NodeList Filtrate(const NodeList& nodes) const = 0;

protected:
    ~INodeFilter() = default;
};

// On a shortest way from start to end, and nearest to the end.
struct MinCostToEndFilter final : INodeFilter {
    static const MinCostToEndFilter filter;
    NodeList Filtrate(const NodeList& nodes) const override;
};

// On the widest detour.
struct MaxCostFilter final : INodeFilter {
    static const MaxCostFilter filter;
    NodeList Filtrate(const NodeList& nodes) const override;
};

// Farthest along, by the steps behind less the steps ahead, and nearest to the end.
struct MaxDiffToEndFilter final : INodeFilter {
    static const MaxDiffToEndFilter filter;
    NodeList Filtrate(const NodeList& nodes) const override;
};

}  // namespace hexward
