#include "game/board/PathModes.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace hexward {

NextSteps GetNextSteps(FindPath mode, const Node& node, const Grid& grid) {
    switch (mode) {
        case FindPath::SHORTEST: return {{grid.GetNeighbours(node, MinCostToEndFilter::filter).front()}};
        case FindPath::RANDOM: return {grid.GetNeighbours(node, MinCostToEndFilter::filter), true};
        // Leaves the start portal the long way round, and presses on from there.
        case FindPath::ROUNDED:
            if (node.startCost == 0) return {grid.GetNeighbours(node, MaxCostFilter::filter), true};
            return {grid.GetNeighbours(node, MaxDiffToEndFilter::filter), true};
    }
    return {{node}};
}

std::optional<Wandering> FindWandering(FindPath mode, const Grid& grid) {
    // The cells that the enemies can come to, in the order in which they were found, and for each the start portal
    // from which they came to it first.
    std::vector<Point> reached;
    std::vector<std::size_t> startOf;
    // 1 + the cell's place in `reached`, or 0 while it has not been come to.
    Array2D<int> place(grid.nmap.SizeX(), grid.nmap.SizeY());
    const auto reach = [&](Point pos, std::size_t start) {
        int& cellPlace = place.At(pos.x, pos.y);
        if (cellPlace == 0) {
            reached.push_back(pos);
            startOf.push_back(start);
            cellPlace = static_cast<int>(reached.size());
        }
        return cellPlace - 1;
    };
    for (std::size_t start = 0; start < grid.starts.size(); ++start) reach(grid.starts[start].pos, start);

    // The steps from cell i are steps[firstStep[i]] up to steps[firstStep[i + 1]], by places in `reached`. Whoever
    // steps onto the end portal has arrived, and takes none.
    std::vector<int> steps;
    std::vector<std::size_t> firstStep;
    std::vector<int> arrives;
    for (std::size_t from = 0; from < reached.size(); ++from) {
        firstStep.push_back(steps.size());
        const Node& node = grid.GetNode(reached[from]);
        if (node.endCost == 0) {
            arrives.push_back(static_cast<int>(from));
            continue;
        }
        for (const Node& step : GetNextSteps(mode, node, grid).nodes) {
            // With nowhere to go, it stays where it is.
            steps.push_back(reach(step.isWalkable ? step.pos : node.pos, startOf[from]));
        }
    }
    firstStep.push_back(steps.size());

    // The same steps taken backwards, grouped by the cell that they lead to.
    std::vector<std::size_t> firstBack(reached.size() + 1);
    for (const int to : steps) ++firstBack[static_cast<std::size_t>(to) + 1];
    for (std::size_t cell = 0; cell < reached.size(); ++cell) firstBack[cell + 1] += firstBack[cell];
    std::vector<int> back(steps.size());
    std::vector<std::size_t> filled(firstBack.begin(), firstBack.end() - 1);
    for (std::size_t from = 0; from < reached.size(); ++from) {
        for (std::size_t step = firstStep[from]; step < firstStep[from + 1]; ++step) {
            back[filled[static_cast<std::size_t>(steps[step])]++] = static_cast<int>(from);
        }
    }

    // Back from the end portal: the cells from which some walk arrives.
    std::vector<char> leadsToEnd(reached.size());
    for (const int cell : arrives) leadsToEnd[static_cast<std::size_t>(cell)] = 1;
    while (!arrives.empty()) {
        const auto to = static_cast<std::size_t>(arrives.back());
        arrives.pop_back();
        for (std::size_t step = firstBack[to]; step < firstBack[to + 1]; ++step) {
            const auto from = static_cast<std::size_t>(back[step]);
            if (leadsToEnd[from]) continue;
            leadsToEnd[from] = 1;
            arrives.push_back(back[step]);
        }
    }

    // The author learns more from a cell beside the portal than from the portal itself.
    std::optional<Wandering> trap;
    for (std::size_t cell = 0; cell < reached.size(); ++cell) {
        if (leadsToEnd[cell]) continue;
        const Wandering wandering{mode, grid.starts[startOf[cell]].pos, reached[cell]};
        if (grid.GetNode(reached[cell]).startCost != 0) return wandering;
        if (!trap) trap = wandering;
    }
    return trap;
}

std::optional<Wandering> FindWandering(const Grid& grid) {
    for (const FindPath mode : kEnumValues<FindPath>) {
        if (std::optional<Wandering> trap = FindWandering(mode, grid)) return trap;
    }
    return std::nullopt;
}

}  // namespace hexward
