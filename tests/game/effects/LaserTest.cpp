/*
 * Checks where a beam that starts inside the screen meets the screen's border, and where two lines
 * cross. The first test writes the screen's corners straight into the static fields of Laser, so
 * it needs no level, and ends by resetting the app's static state.
 */
#include "game/effects/Laser.h"
#include "game/effects/LineFormula.h"
#include "game/services/MathTools.h"

#include <gtest/gtest.h>

namespace hexward {
namespace {

TEST(Laser, ABeamAtAnyAngleEndsOnTheEdgeOfTheScreen) {
    Laser::leftTop = {-1, -2, 0};
    Laser::leftBottom = {-1, 8, 0};
    Laser::rightTop = {5, -2, 0};
    Laser::rightBottom = {5, 8, 0};
    const Vec3 start{3.15f, 4.287f, 0};

    for (int whole = 0; whole < 360; whole += 15) {
        // The nudges put the beam a hair off each angle, so nearly upright and nearly level beams
        // are tried besides the exact ones.
        for (const float nudge : {0.f, 1e-5f, -1e-5f, 1e-3f, -1e-3f}) {
            const Vec3 far = MathTools::GetRelativeVector(start, static_cast<float>(whole) + nudge, 10);
            const Vec3 end = Laser::GetScreenPoint(start, far);
            // The screen spans x from -1 to 5 and y from -2 to 8, so this is 0 on the border and
            // negative inside: (5, 4) gives max(0, -4) = 0.
            const float outside = std::max(std::abs(end.x - 2) - 3, std::abs(end.y - 3) - 5);
            EXPECT_NEAR(outside, 0, 1e-5) << whole << " + " << nudge;
            EXPECT_LT(glm::distance(DirectionOf(end - start), DirectionOf(far - start)), 1e-5)
                << whole << " + " << nudge;
        }
    }
    EXPECT_EQ(Laser::GetScreenPoint({9, 9, 0}, {10, 10, 0}), Vec3(0)) << "away from every edge";
    AppStaticSlot::ResetAll();
}

TEST(LineFormula, CrossesAllButItsParallels) {
    const LineFormula slanted({0, 1, 0}, {1, 3, 0}), vertical({2, 0, 0}, {2, 5, 0}), level({0, 3, 0}, {4, 3, 0});
    EXPECT_EQ(slanted.CrossPoint(vertical), Vec3(2, 5, 0));
    EXPECT_EQ(vertical.CrossPoint(level), Vec3(2, 3, 0));
    // Both lines climb 2 for each 1 in x, so the result is empty.
    EXPECT_FALSE(slanted.CrossPoint({{1, 1, 0}, {2, 3, 0}}));
    EXPECT_FALSE(vertical.CrossPoint({{3, 0, 0}, {3, 1, 0}}));
    EXPECT_EQ(slanted.ToString() + "; " + vertical.ToString() + "; " + level.ToString(), "y = 2x 1; x = 2; y = 3");
}

}  // namespace
}  // namespace hexward
