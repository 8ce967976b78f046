// What an effect file holds: parameters, timed events and emitters. docs/effects.md describes each field.
#pragma once

#include "engine/data/Data.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Formula.h"

#include <optional>
#include <string>
#include <vector>

namespace hexward {

// The values of an effect's parameters, in the order of the recipe's names. A number is a vector's x.
struct EffectValues {
    std::vector<Vec4> vectors;
    std::vector<Sprite> sprites;
};

struct Emitter {
    enum class Shape { Sprite, Ring, Curve };

    // A value written in the file, or the parameter that supplies it.
    template <class T>
    struct Choice {
        T value{};
        std::optional<std::size_t> parameter;
    };

    Formula when = 1, start = 0, count = 1, lifeSpread = 0;
    std::optional<Formula> rate, duration, life;

    Shape shape = Shape::Sprite;
    Formula x, y, angle, radius;
    std::vector<Choice<Color>> colors;
    Formula alpha = 1;
    Blend blend = Blend::Additive;
    bool glow = true;

    Choice<Sprite> sprite;
    Formula size = 0.1f, stretch = 1, rotation;
    Formula width = 0.02f, softness, arc = 360;
    int segments = 1;
    std::optional<std::array<std::size_t, 4>> along;
};

struct EffectRecipe {
    static constexpr int kMaxSegments = 64;
    // An hour: an event any later would never be seen.
    static constexpr float kMaxEventSeconds = 60 * 60;

    struct Event {
        std::string name;
        Formula time;
    };

    std::vector<std::string> parameterNames;
    EffectValues firstValues;
    std::vector<Event> events;
    std::vector<Emitter> emitters;
    Formula turn;
    // What it was read from, so that those who play it can say what it lacks. None for an empty recipe.
    std::optional<Data> authored;

    std::optional<std::size_t> FindParameter(std::string_view name) const;
    // Complains about `field` where `FindParameter` gives nothing.
    std::size_t RequireParameter(std::string_view name, const Data& field) const;
    // Reads an object of parameter values over those in `values`. A name the recipe lacks is an error.
    void ReadValues(const Data& data, EffectValues& values) const;
};

void Parse(const Data& data, EffectRecipe& recipe);

}  // namespace hexward
