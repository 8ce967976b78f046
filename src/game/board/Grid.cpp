#include "game/board/Grid.h"

#include <algorithm>
#include <queue>

namespace hexward {
namespace {

// Odd rows sit half a hexagon to the right.
constexpr Point kEvenRowNeighbours[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 1}, {-1, 0}, {-1, -1}};
constexpr Point kOddRowNeighbours[] = {{1, 1}, {1, 0}, {1, -1}, {0, 1}, {-1, 0}, {0, -1}};

}  // namespace

Grid::Grid(const CostMap& map) : nmap(map.SizeX(), map.SizeY()) {
    for (int x = 0; x < map.SizeX(); ++x) {
        for (int y = 0; y < map.SizeY(); ++y) {
            const TileBasePosition& cell = map.At(x, y);
            const Node& node = nmap.At(x, y) = {cell.empty, {x, y}, cell.startCost, cell.endCost};
            if (node.startCost == 0) starts.push_back(node);
            if (node.endCost == 0) ends.push_back(node);
        }
    }
}

void Grid::Block(Point pos) {
    if (nmap.Contains(pos.x, pos.y)) nmap.At(pos.x, pos.y).isWalkable = false;
}

NodeList Grid::GetNeighbours(const Node& node) const {
    NodeList neighbours;
    for (const Point step : node.pos.y & 1 ? kOddRowNeighbours : kEvenRowNeighbours) {
        const Node& neighbour = GetNode({SaturatingAdd(node.pos.x, step.x), SaturatingAdd(node.pos.y, step.y)});
        if (neighbour.isWalkable) neighbours.push_back(neighbour);
    }
    return neighbours;
}

bool Grid::IsPathPossible(const std::vector<Node>& from, const std::vector<Node>& to,
                          const NodeComparer& comparer) const {
    return std::ranges::all_of(from, [&](const Node& source) { return CanReach(source, to, comparer); });
}

bool Grid::CanReach(const Node& source, const std::vector<Node>& to, const NodeComparer& comparer) const {
    const auto comesLater = [&comparer](const Node& a, const Node& b) { return comparer.Precedes(b, a); };
    std::priority_queue open(comesLater, std::vector{source});
    // A node is blocked as soon as it is found, so none is queued twice.
    Grid unseen = Copy();
    unseen.Block(source.pos);
    while (!open.empty()) {
        const Node node = open.top();
        open.pop();
        if (std::ranges::find(to, node) != to.end()) return true;
        for (const Node& neighbour : unseen.GetNeighbours(node)) {
            unseen.Block(neighbour.pos);
            open.push(neighbour);
        }
    }
    return false;
}

}  // namespace hexward
