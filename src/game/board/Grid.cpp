#include "game/board/Grid.h"

#include <algorithm>

namespace hexward {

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
    ForEachNeighbour(node, [&neighbours](const Node& neighbour) { neighbours.push_back(neighbour); });
    return neighbours;
}

bool Grid::IsPathPossible(const std::vector<Node>& from, const std::vector<Node>& to) const {
    // A way leads both ways, so one search out from `to` serves every source: a source gets there when it is in `to`
    // itself, or when a node beside it was found.
    const Array2D<char> found = SearchFrom(to);
    const auto wasFound = [&found](const Node& node) { return found.At(node.pos.x, node.pos.y) != 0; };
    return std::ranges::all_of(from, [&](const Node& source) {
        return std::ranges::find(to, source) != to.end() || std::ranges::any_of(GetNeighbours(source), wasFound);
    });
}

Array2D<char> Grid::SearchFrom(const std::vector<Node>& to) const {
    Array2D<char> found(nmap.SizeX(), nmap.SizeY());
    // The order does not matter, and a stack is the cheapest.
    std::vector<Point> open;
    const auto find = [&found, &open](const Node& node) {
        char& isFound = found.At(node.pos.x, node.pos.y);
        if (isFound) return;
        isFound = 1;
        open.push_back(node.pos);
    };
    for (const Node& target : to) {
        const Node& node = GetNode(target.pos);
        if (node == target && node.isWalkable) find(node);
    }
    while (!open.empty()) {
        const Point pos = open.back();
        open.pop_back();
        ForEachNeighbour(nmap.At(pos.x, pos.y), find);
    }
    return found;
}

}  // namespace hexward
