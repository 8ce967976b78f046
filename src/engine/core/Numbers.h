// Integer arithmetic that stops at the ends of the range instead of overflowing.
#pragma once

#include <cstdint>
#include <limits>

namespace hexward {

inline constexpr int kMaxInt = std::numeric_limits<int>::max();
inline constexpr int kMinInt = std::numeric_limits<int>::min();

constexpr int Saturate(std::int64_t value) {
    return value > kMaxInt ? kMaxInt : value < kMinInt ? kMinInt : static_cast<int>(value);
}
constexpr int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}
constexpr int SaturatingSubtract(int a, int b) {
    return Saturate(std::int64_t{a} - b);
}
constexpr int SaturatingMultiply(int a, int b) {
    return Saturate(std::int64_t{a} * b);
}

// Drops the fraction. Not a number gives 0.
constexpr int TruncateToInt(double value) {
    if (value >= kMaxInt) return kMaxInt;
    if (value <= kMinInt) return kMinInt;
    return value == value ? static_cast<int>(value) : 0;
}

}  // namespace hexward
