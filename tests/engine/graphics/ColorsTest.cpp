/*
 * Checks colour conversion with parts from 0 to 1, where a hue of 0.5 is cyan and 1 is red again.
 */
#include "engine/graphics/Colors.h"

#include <gtest/gtest.h>

namespace hexward {
namespace {

TEST(Colors, ConvertBothWaysRoundTheWheel) {
    EXPECT_EQ(ToRgb({0.5f, 1, 1}), (Color{0, 1, 1}));
    EXPECT_EQ(ToRgb({1, 0.5f, 1}), (Color{1, 0.5f, 0.5f}));
    // Black has no hue, so a fixed 0 stands in for it.
    EXPECT_EQ(ToHsv({0, 0, 0}).hue, 0);
    for (float hue = 0.01f; hue < 1; hue += 0.07f) {
        const Hsv back = ToHsv(ToRgb({hue, 0.96f, 0.8f}));
        EXPECT_NEAR(back.hue, hue, 1e-5);
        EXPECT_NEAR(back.saturation, 0.96f, 1e-5);
        EXPECT_NEAR(back.value, 0.8f, 1e-5);
    }
}

}  // namespace
}  // namespace hexward
