/*
 * Turns formula text into a flat list of steps and runs that list on a small stack of floats.
 * Compile feeds each text to a recursive-descent Compiler, which emits operands before their
 * operation, so that `1+2*3` becomes 1, 2, 3, *, +. Emit tracks the height of the stack as it
 * goes, which is why Run needs no bounds checks on it. Random values are hashes of the caller's
 * seed and a salt fixed at compile time, so equal inputs give equal results.
 */
#include "engine/graphics/Formula.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace hexward {
namespace {

// Both the most values Run can hold at once and the deepest nesting the Compiler accepts.
constexpr int kStackSize = 32;
constexpr std::uint32_t kSaltsPerFormula = 1024;

using Arguments = const float*;

struct Function {
    std::string_view name;
    std::uint8_t arity;
    float (*call)(Arguments);
};

// The comparison is false for NaN, which therefore becomes 0. This makes `ramp(x, 2, 2)` a step:
// 0/0 at x = 2 gives 0, and the infinity above 2 gives 1.
float Clamp01(float x) {
    return x > 0 ? std::min(x, 1.f) : 0;
}

float Cube(float x) {
    return x * x * x;
}

// Operators are found here by their sign, like any function. The space in "unary -" keeps formula
// text from naming it, since Word stops at a space.
constexpr Function kFunctions[] = {
    {"+", 2, [](Arguments a) { return a[0] + a[1]; }},
    {"-", 2, [](Arguments a) { return a[0] - a[1]; }},
    {"*", 2, [](Arguments a) { return a[0] * a[1]; }},
    {"/", 2, [](Arguments a) { return a[1] != 0 ? a[0] / a[1] : 0; }},
    {"<", 2, [](Arguments a) { return a[0] < a[1] ? 1.f : 0.f; }},
    {">", 2, [](Arguments a) { return a[0] > a[1] ? 1.f : 0.f; }},
    {"unary -", 1, [](Arguments a) { return -a[0]; }},
    {"sin", 1, [](Arguments a) { return std::sin(glm::radians(a[0])); }},
    {"cos", 1, [](Arguments a) { return std::cos(glm::radians(a[0])); }},
    {"abs", 1, [](Arguments a) { return std::abs(a[0]); }},
    {"sqrt", 1, [](Arguments a) { return std::sqrt(std::max(a[0], 0.f)); }},
    {"floor", 1, [](Arguments a) { return std::floor(a[0]); }},
    {"frac", 1, [](Arguments a) { return a[0] - std::floor(a[0]); }},
    {"min", 2, [](Arguments a) { return std::min(a[0], a[1]); }},
    {"max", 2, [](Arguments a) { return std::max(a[0], a[1]); }},
    {"pow", 2, [](Arguments a) { return std::pow(a[0], a[1]); }},
    {"lerp", 3, [](Arguments a) { return a[0] + (a[1] - a[0]) * a[2]; }},
    {"ramp", 3, [](Arguments a) { return Clamp01((a[0] - a[1]) / (a[2] - a[1])); }},
    {"easeIn", 1, [](Arguments a) { return Cube(Clamp01(a[0])); }},
    {"easeOut", 1, [](Arguments a) { return 1 - Cube(1 - Clamp01(a[0])); }},
    {"bell", 1, [](Arguments a) { return 4 * Clamp01(a[0]) * (1 - Clamp01(a[0])); }},
};

constexpr std::array<std::string_view, Formula::kVariableCount> kVariables{"t", "age", "time", "i", "u", "s"};
constexpr std::array<std::string_view, 3> kSharedRandoms{"r1", "r2", "r3"};
// Loosest first.
constexpr std::array<std::string_view, 3> kOperators{"<>", "+-", "*/"};

// Gives the number of names when `name` is not among them.
template <class Names>
std::uint32_t IndexOf(const Names& names, std::string_view name) {
    return static_cast<std::uint32_t>(std::ranges::find(names, name) - std::ranges::begin(names));
}

// Blends the hashes of the whole numbers on either side: 2.25 lies a quarter of the way from that
// of 2 to that of 3. Below 0 the cast wraps round, so at -0.5 `at + 1` is 0 and the curve does not
// jump there.
float Noise(std::uint32_t seed, float x) {
    const float whole = std::abs(x) < 1e6f ? std::floor(x) : 0;
    const auto at = static_cast<std::uint32_t>(static_cast<int>(whole));
    return glm::mix(Hash01(seed, at), Hash01(seed, at + 1), x - whole) * 2 - 1;
}

// Needs at least two keys. With 4 keys, t = 0.5 gives place 1.5, halfway between the second and
// third; at t = 1 the min holds `key` at 2, so that `key + 1` is still the last.
float PassThrough(Arguments keys, int count, float t) {
    const float place = Clamp01(t) * static_cast<float>(count - 1);
    const int key = std::min(static_cast<int>(place), count - 2);
    return glm::mix(keys[key], keys[key + 1], place - static_cast<float>(key));
}

}  // namespace

std::uint32_t HashMix(std::uint32_t seed, std::uint32_t salt) {
    // Without the 1, seed 0 with salt 0 would be 0, which no multiplication changes.
    std::uint64_t bits = (std::uint64_t{seed} << 32 | salt) + 1;
    for (int round = 0; round < 3; ++round) {
        bits *= 0x9e3779b97f4a7c15U;
        // Multiplying carries changes only upwards; this brings the high half back down into the
        // bits that are returned.
        bits ^= bits >> 32;
    }
    return static_cast<std::uint32_t>(bits);
}

float Hash01(std::uint32_t seed, std::uint32_t salt) {
    // A float holds 24 bits exactly, so the largest result stays just below 1, where all 32 bits
    // could round up to it.
    return static_cast<float>(HashMix(seed, salt) >> 8) / (1 << 24);
}

class Formula::Compiler {
public:
    // Salts below 1024 are left to r1, r2 and r3, which thus agree between formulas run with the
    // same seed. `rand` and `noise` count from 1024 for salt 0, from 2048 for salt 1.
    Compiler(std::span<const std::string> parameterNames, std::uint32_t salt)
        : parameterNames(parameterNames), nextSalt((salt + 1) * kSaltsPerFormula) {}

    // Can be called again for further texts: each leaves one more value on the stack.
    void Add(std::string_view formula) {
        whole = rest = formula;
        Operation(0);
        if (Peek() != '\0') Fail("unexpected \"" + std::string(rest) + "\"");
    }

    void Emit(const Step& step) {
        // A step takes its operands off and puts one result on, so a number adds 1 and an
        // operation on two values takes 1 away.
        height += 1 - step.arity;
        if (height > kStackSize) Fail("too long");
        steps.push_back(step);
    }

    std::vector<Step> steps;

private:
    [[noreturn]] void Fail(const std::string& why) const {
        throw std::invalid_argument(why + " in the formula \"" + std::string(whole) + "\"");
    }

    char Peek() {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
        return rest.empty() ? '\0' : rest.front();
    }

    bool Accept(char wanted) {
        if (Peek() != wanted) return false;
        rest.remove_prefix(1);
        return true;
    }

    void Close() {
        if (!Accept(')')) Fail("a bracket is not closed");
    }

    // Each level parses the tighter one first and emits the operation as soon as its right side is
    // read, so `8-3-2` is (8-3)-2 = 3.
    void Operation(std::size_t level) {
        if (level == kOperators.size()) return Operand();
        Operation(level + 1);
        for (char sign = Peek(); kOperators[level].find(sign) != std::string_view::npos; sign = Peek()) {
            Accept(sign);
            Operation(level + 1);
            Call({&sign, 1}, 2);
        }
    }

    void Operand() {
        // The stack's height would not catch this: a run of opening brackets recurses without
        // emitting anything.
        if (++nesting > kStackSize) Fail("too many brackets");
        if (Accept('-')) {
            Operand();
            Call("unary -", 1);
        } else if (Accept('(')) {
            Operation(0);
            Close();
        } else if (std::isalpha(static_cast<unsigned char>(Peek()))) {
            Named();
        } else {
            Number();
        }
        --nesting;
    }

    void Number() {
        float number = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        // Also reached when the text ends too early, as in `2*`.
        if (error != std::errc()) Fail("a value is missing");
        rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
        Emit({.op = Op::Number, .number = number});
    }

    std::string_view Word() {
        const auto end = std::ranges::find_if(rest, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
        const std::string_view word(rest.begin(), end);
        rest.remove_prefix(word.size());
        return word;
    }

    void Named() {
        const std::string_view name = Word();
        if (!Accept('(')) return Value(name);
        int count = 0;
        // At least one argument is parsed, so `sin()` fails for want of a value.
        do {
            Operation(0);
            ++count;
        } while (Accept(','));
        Close();
        Call(name, count);
    }

    // Built-in names come first, so a parameter called `t` or `r1` cannot be reached.
    void Value(std::string_view name) {
        if (const auto index = IndexOf(kVariables, name); index < kVariables.size()) {
            return Emit({.op = Op::Variable, .index = index});
        }
        if (const auto index = IndexOf(kSharedRandoms, name); index < kSharedRandoms.size()) {
            return Emit({.op = Op::Random, .index = index});
        }
        constexpr std::array<std::string_view, 4> kComponents{"x", "y", "z", "w"};
        const std::uint32_t parameter = IndexOf(parameterNames, name);
        const std::uint32_t component = Accept('.') ? IndexOf(kComponents, Word()) : 0;
        if (parameter == parameterNames.size()) Fail("unknown name \"" + std::string(name) + "\"");
        if (component == kComponents.size()) Fail("a vector has only x, y, z and w");
        // The z of parameter 2 is packed as 2 * 4 + 2 = 10, which Run and Reads take apart again.
        // A name without a dot reads x.
        Emit({.op = Op::Parameter, .index = parameter * 4 + component});
    }

    void Call(std::string_view name, int count) {
        if (name == "noise" && count == 1) return Emit({.op = Op::Noise, .arity = 1, .index = nextSalt++});
        // Both limits are already on the stack, so `rand(1, 3)` with a draw of 0.25 becomes
        // lerp(1, 3, 0.25) = 1.5.
        if (name == "rand" && count == 2) {
            Emit({.op = Op::Random, .index = nextSalt++});
            return Call("lerp", 3);
        }
        const auto* function = std::ranges::find(kFunctions, name, &Function::name);
        if (function == std::end(kFunctions) || function->arity != count) {
            Fail("no function \"" + std::string(name) + "\" of " + std::to_string(count) + " values");
        }
        Emit({.op = Op::Call, .arity = function->arity, .function = function->call});
    }

    std::span<const std::string> parameterNames;
    std::uint32_t nextSalt;
    std::string_view whole, rest;
    int height = 0;
    int nesting = 0;
};

Formula Formula::Compile(std::span<const std::string> texts, std::span<const std::string> parameterNames,
                         std::uint32_t salt) {
    if (texts.empty()) throw std::invalid_argument("the list is empty");
    Compiler compiler(parameterNames, salt);
    for (const std::string& text : texts) compiler.Add(text);
    // The cast loses nothing: every text holds a place on the stack, so more than 32 have already
    // failed.
    if (texts.size() > 1) compiler.Emit({.op = Op::Keys, .arity = static_cast<std::uint8_t>(texts.size())});

    // A lone number is kept as a constant, which is returned without entering Run. `-2` is two
    // steps and stays a list.
    if (compiler.steps.size() == 1 && compiler.steps[0].op == Op::Number) return compiler.steps[0].number;
    Formula formula;
    formula.steps = std::move(compiler.steps);
    return formula;
}

bool Formula::Reads(std::size_t parameter) const {
    return std::ranges::any_of(steps, [&](const Step& s) { return s.op == Op::Parameter && s.index / 4 == parameter; });
}

// `inputs.parameters` must have an entry for each parameter the formula reads, in the order of the
// names given to Compile.
float Formula::Run(const Inputs& inputs) const {
    std::array<float, kStackSize> stack;
    stack[0] = 0;
    float* top = stack.data();
    for (const Step& step : steps) {
        // `top` is one past the last value. Going back by the arity puts it on the first operand,
        // where the result also goes: for 2, 3, * it moves from 2 to 0, and 6 replaces the 2.
        top -= step.arity;
        switch (step.op) {
            case Op::Number: *top = step.number; break;
            case Op::Variable: *top = inputs.variables[step.index]; break;
            case Op::Parameter: *top = inputs.parameters[step.index / 4][static_cast<int>(step.index % 4)]; break;
            case Op::Call: *top = step.function(top); break;
            case Op::Random: *top = Hash01(inputs.seed, step.index); break;
            case Op::Noise: *top = Noise(HashMix(inputs.seed, step.index), *top); break;
            case Op::Keys: *top = PassThrough(top, step.arity, inputs.variables[kLife]); break;
        }
        ++top;
    }
    // Only the final value is checked, so a later step such as `min` can still turn an infinity
    // into a usable number.
    return std::isfinite(stack[0]) ? stack[0] : 0;
}

}  // namespace hexward
