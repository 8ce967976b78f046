// A fixed-size table indexed by column and row.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace hexward {

template <class T>
class Array2D {
public:
    Array2D() = default;
    Array2D(int sizeX, int sizeY)
        : sizeX(std::max(sizeX, 0)),
          sizeY(std::max(sizeY, 0)),
          items(static_cast<std::size_t>(this->sizeX) * this->sizeY) {}

    int SizeX() const { return sizeX; }
    int SizeY() const { return sizeY; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < sizeX && y < sizeY; }

    // These throw outside the table.
    T& At(int x, int y) { return items[Place(x, y)]; }
    const T& At(int x, int y) const { return items[Place(x, y)]; }

    // Ordered by x and then by y.
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    std::size_t Place(int x, int y) const {
        if (!Contains(x, y)) throw std::out_of_range("that cell is outside the table");
        return static_cast<std::size_t>(x) * sizeY + y;
    }

    int sizeX = 0;
    int sizeY = 0;
    std::vector<T> items;
};

}  // namespace hexward
