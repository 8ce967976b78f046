/*
 * Compiles short formulas and checks their values, the texts they refuse, and which random numbers
 * they share. The helper fixes the parameter names, Size before Turn, and the inputs list the
 * values in the same order.
 */
#include "engine/graphics/Formula.h"

#include <gtest/gtest.h>

namespace hexward {
namespace {

Formula Compiled(const std::vector<std::string>& texts, std::uint32_t salt = 0) {
    return Formula::Compile(texts, std::vector<std::string>{"Size", "Turn"}, salt);
}

TEST(Formula, WorksOutArithmeticParametersAndKeys) {
    const std::vector<Vec4> parameters{{2, 0, 0, 0}, {0, 0, 90, 0}};
    Formula::Inputs inputs{.parameters = parameters};
    inputs.variables[Formula::kLife] = 0.25f;
    // Several texts are keys spread evenly over the life. At 0.25 the three-key case is half way
    // from 0 to Size * 4 = 8, which gives 4. Sines take degrees, and results that are not finite
    // numbers become 0.
    const std::pair<std::vector<std::string>, float> cases[] = {
        {{"1 + 2 * 3 - 8 / 4 / 2"}, 6}, {{"-(1 - 3) * -Size"}, -4},
        {{"Size + 1 > 2.5"}, 1},        {{"sin(Turn.z) + ramp(t, 0, 0.5)"}, 1.5f},
        {{"0", "Size * 4", "100"}, 4},  {{"1 / 0"}, 0},
        {{"pow(-1, 0.5)"}, 0},
    };
    for (const auto& [texts, expected] : cases) EXPECT_FLOAT_EQ(Compiled(texts)(inputs), expected) << texts[0];
}

TEST(Formula, RefusesWhatItCannotWorkOut) {
    for (const std::string text : {"", "1 +", "(1", "1 2", "Sise", "Turn.q", "min(1)", "tan(1)"}) {
        EXPECT_THROW(Compiled({text}), std::invalid_argument) << text;
    }
    // Deep nesting and too long a list of keys are refused like any other mistake.
    EXPECT_THROW(Compiled({std::string(100000, '(')}), std::invalid_argument);
    EXPECT_THROW(Compiled(std::vector<std::string>(300, "t")), std::invalid_argument);
}

TEST(Formula, OnlyTheNamedRandomNumbersAreSharedBetweenFields) {
    const Formula::Inputs one{.seed = 1}, other{.seed = 2};
    // The salt stands for the field: r1 depends on the seed and not on the salt, whereas rand
    // changes with the salt and from one call to the next.
    EXPECT_EQ(Compiled({"r1"}, 0)(one), Compiled({"r1"}, 1)(one));
    EXPECT_NE(Compiled({"r1"})(one), Compiled({"r1"})(other));
    EXPECT_NE(Compiled({"rand(0, 1)"}, 0)(one), Compiled({"rand(0, 1)"}, 1)(one));
    EXPECT_NE(Compiled({"rand(0, 1) - rand(0, 1)"})(one), 0);
}

}  // namespace
}  // namespace hexward
