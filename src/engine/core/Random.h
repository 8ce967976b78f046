// Seeded random numbers that come out the same with every compiler and library.
#pragma once

#include "engine/core/Facility.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace hexward {

// The SplitMix64 generator: cheap enough to seed afresh for every particle.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : state(seed) {}

    std::uint64_t Next() {
        std::uint64_t bits = state += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    // From 0 to `count` - 1.
    std::size_t Index(std::size_t count) {
        if (count == 0) throw std::out_of_range("nothing to choose from");
        return Next() % count;
    }

    // Both ends included.
    float Range(float low, float high) { return low + (high - low) * (static_cast<float>(Next() >> 40) / 0xffffff); }

    template <class List>
    const auto& Pick(const List& list) {
        return list[Index(list.size())];
    }

private:
    std::uint64_t state;
};

// The numbers that decide the game. Drawing must not take any, or a screenshot would change what happens next.
class Random : public RandomStream, public Facility<Random> {
public:
    using RandomStream::RandomStream;
};

}  // namespace hexward
