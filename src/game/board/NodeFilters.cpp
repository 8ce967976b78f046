/*
 * Each filter only supplies a rank, and Best does the choosing for all three.
 */
#include "game/board/NodeFilters.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace hexward {
namespace {

// The lower the better. The second number breaks a tie.
using Rank = std::pair<std::int64_t, int>;

// Keeps the nodes that share the lowest rank in one pass, starting over whenever a better one
// turns up. Ranks (8, 4), (8, 3), (8, 3) leave the last two, if they are different nodes.
template <class RankOf>
NodeList Best(const NodeList& nodes, RankOf rankOf) {
    NodeList best;
    Rank bestRank;
    for (const Node& node : nodes) {
        if (!node.isWalkable) continue;
        const Rank rank = rankOf(node);
        if (best.empty() || rank < bestRank) {
            best.clear();
            bestRank = rank;
        }
        if (rank == bestRank && std::ranges::find(best, node) == best.end()) best.push_back(node);
    }
    // Callers may thus read front() without checking for an empty list.
    if (best.empty()) best.push_back({});
    return best;
}

}  // namespace

constinit const MinCostToEndFilter MinCostToEndFilter::filter;
constinit const MaxCostFilter MaxCostFilter::filter;
constinit const MaxDiffToEndFilter MaxDiffToEndFilter::filter;

NodeList MinCostToEndFilter::Filtrate(const NodeList& nodes) const {
    return Best(nodes, [](const Node& node) { return Rank{node.FullCost(), node.endCost}; });
}

NodeList MaxCostFilter::Filtrate(const NodeList& nodes) const {
    // Negated so that the highest cost ranks lowest, in 64 bits because the lowest int has no
    // positive counterpart.
    return Best(nodes, [](const Node& node) { return Rank{-std::int64_t{node.FullCost()}, 0}; });
}

NodeList MaxDiffToEndFilter::Filtrate(const NodeList& nodes) const {
    return Best(nodes, [](const Node& node) { return Rank{-std::int64_t{node.DiffCost()}, node.endCost}; });
}

}  // namespace hexward
