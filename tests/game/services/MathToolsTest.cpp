/*
 * Checks the angle and slope helpers against plain vector arithmetic, with no game running.
 */
#include "game/services/MathTools.h"

#include <gtest/gtest.h>

namespace hexward {
namespace {

TEST(MathTools, AStepAlongATurnsAngleGoesWhereItsUpAxisPoints) {
    const Vec3 from{1, 2, 5};
    for (const float degrees : {0.0f, 30.0f, 90.0f, 200.0f, -45.0f}) {
        const Quat turn = RotationAboutZ(degrees);
        const Vec3 to = MathTools::GetRelativeVector(from, MathTools::GetAngleFromQuaternion(turn), 3);
        // The start's z of 5 has to survive the step, since the distance is taken in all three
        // axes.
        EXPECT_LT(glm::distance(to, from + turn * Vec3{0, 3, 0}), 1e-5f) << degrees;
    }
}

TEST(MathTools, AVerticalLineHasNoFiniteSlope) {
    // (-2 - 2) / (3 - 1) = -2; the differing z plays no part.
    EXPECT_EQ(MathTools::GetLineSlope({1, 2, 0}, {3, -2, 9}), -2);
    EXPECT_FALSE(std::isfinite(MathTools::GetLineSlope({1, 2, 0}, {1, 5, 0})));
}

}  // namespace
}  // namespace hexward
