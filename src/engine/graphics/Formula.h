// The arithmetic that effects are written in, compiled once and worked out for each particle. See docs/effects.md.
#pragma once

#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hexward {

// From 0 up to 1, and always the same for the same two numbers.
float Hash01(std::uint32_t seed, std::uint32_t salt);
std::uint32_t HashMix(std::uint32_t seed, std::uint32_t salt);

class Formula {
public:
    enum Variable : std::uint8_t { kLife, kAge, kTime, kIndex, kShare, kCurve, kVariableCount };

    struct Inputs {
        std::span<const Vec4> parameters;
        std::array<float, kVariableCount> variables{};
        std::uint32_t seed = 0;
    };

    Formula(float constant = 0) : constant(constant) {}

    // Several texts are values to pass through during a life. Formulas with different salts draw different random
    // numbers. Throws std::invalid_argument, saying what is wrong.
    static Formula Compile(std::span<const std::string> texts, std::span<const std::string> parameterNames,
                           std::uint32_t salt);

    // Never infinite or "not a number": those read as 0.
    float operator()(const Inputs& inputs) const { return steps.empty() ? constant : Run(inputs); }
    bool Reads(std::size_t parameter) const;

private:
    class Compiler;

    enum class Op : std::uint8_t { Number, Variable, Parameter, Call, Random, Noise, Keys };

    struct Step {
        Op op;
        std::uint8_t arity = 0;
        std::uint32_t index = 0;  // of the variable or parameter component, or a salt
        float number = 0;
        float (*function)(const float* arguments) = nullptr;
    };

    float Run(const Inputs& inputs) const;

    float constant;
    std::vector<Step> steps;  // operands before their operation
};

}  // namespace hexward
