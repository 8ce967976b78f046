/*
 * Checks that whole-number arithmetic stops at the ends of the range of int where it would
 * overflow, and that fractions are cut towards zero, with NaN giving 0.
 */
#include "engine/core/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hexward {
namespace {

TEST(Numbers, StopAtTheEndsOfTheRange) {
    EXPECT_EQ(SaturatingAdd(kMaxInt, 1), kMaxInt);
    EXPECT_EQ(SaturatingSubtract(-2, kMaxInt), kMinInt);
    // The true result is one more than the largest int.
    EXPECT_EQ(SaturatingMultiply(kMinInt, -1), kMaxInt);
    EXPECT_EQ(TruncateToInt(-2.9), -2);
    EXPECT_EQ(TruncateToInt(INFINITY), kMaxInt);
    EXPECT_EQ(TruncateToInt(-1e30), kMinInt);
    EXPECT_EQ(TruncateToInt(NAN), 0);
}

}  // namespace
}  // namespace hexward
