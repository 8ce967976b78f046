// One cell of a grid, its place in it, and the short lists in which neighbours are handed around.
#pragma once

#include "engine/core/Numbers.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>

namespace hexward {

struct Node;

// A column and a row of a cost map. These count from the map's corner, and are not the cell's coordinates.
struct Point {
    int x = 0;
    int y = 0;

    // No cell.
    static const Point kNull;

    bool operator==(const Point&) const = default;
    std::string ToString() const;

    static float Distance(Point a, Point b);
    static float Distance(const Node& a, const Node& b);
};
inline constexpr Point Point::kNull{kMinInt, kMaxInt};

struct Node {
    bool isWalkable = false;
    Point pos;
    // Steps from the nearest start portal, and to this grid's end portal. -1 where there is no way.
    int startCost = 0;
    int endCost = 0;

    // What lies outside the grid.
    static const Node kNull;

    int FullCost() const { return SaturatingAdd(startCost, endCost); }
    int DiffCost() const { return SaturatingSubtract(startCost, endCost); }

    // A node stays the same node when it is blocked.
    bool operator==(const Node& other) const {
        return pos == other.pos && startCost == other.startCost && endCost == other.endCost;
    }
    std::string ToString() const;
};
inline constexpr Node Node::kNull{false, Point::kNull, kMaxInt, kMaxInt};

// Up to the six neighbours of a hexagon. Every enemy asks for one at every step, so it never allocates.
class NodeList {
public:
    using value_type = Node;

    NodeList() = default;
    NodeList(std::initializer_list<Node> list) {
        for (const Node& node : list) push_back(node);
    }

    void push_back(const Node& node) {
        nodes.at(count) = node;
        ++count;
    }
    void clear() { count = 0; }

    bool empty() const { return count == 0; }
    std::size_t size() const { return count; }
    const Node& front() const { return nodes.front(); }
    const Node& operator[](std::size_t index) const { return nodes.at(index); }
    const Node* begin() const { return nodes.data(); }
    const Node* end() const { return nodes.data() + count; }

private:
    std::array<Node, 6> nodes;
    std::size_t count = 0;
};

}  // namespace hexward
