/*
 * Reads an effect from data into parameters, events and emitters, with most numbers compiled as
 * formulas. Parse takes the parameters first, wherever they stand, because Reader looks their
 * names up in the recipe to compile formulas, choose sprites and colours, and read paths. A
 * parameter is known by its index, which is shared by the names, the vectors and the sprites.
 * Unknown fields and names are reported on the data that holds them.
 */
#include "engine/graphics/EffectRecipe.h"

#include "engine/data/Data.h"

#include <fmt/core.h>

#include <algorithm>

namespace hexward {
namespace {

constexpr std::string_view kDefaultSprite = "Sprites/Particles/dot";

// Ties a key to the emitter member it fills, so a further formula field takes just one line in a
// table below.
template <class Member>
struct Field {
    std::string_view key;
    Member Emitter::*member;
};

constexpr Field<Formula> kFormulas[] = {
    {"when", &Emitter::when},
    {"start", &Emitter::start},
    {"count", &Emitter::count},
    {"lifeSpread", &Emitter::lifeSpread},
    {"x", &Emitter::x},
    {"y", &Emitter::y},
    {"angle", &Emitter::angle},
    {"radius", &Emitter::radius},
    {"alpha", &Emitter::alpha},
    {"size", &Emitter::size},
    {"stretch", &Emitter::stretch},
    {"rotation", &Emitter::rotation},
    {"width", &Emitter::width},
    {"softness", &Emitter::softness},
    {"arc", &Emitter::arc},
};
// These stay empty when not written, which EffectPlayer tells apart: an emitter without a rate is
// a single burst.
constexpr Field<std::optional<Formula>> kOptionalFormulas[] = {
    {"rate", &Emitter::rate}, {"duration", &Emitter::duration}, {"life", &Emitter::life}};

// A lone value reads as a list of one, so 2 and [2] mean the same.
std::vector<Data> OneOrMany(const Data& data) {
    return data.IsArray() ? data.Items() : std::vector{data};
}

template <class Enum>
Enum OneOf(const Data& data, std::initializer_list<std::string_view> names) {
    const auto name = data.As<std::string>();
    const auto* found = std::ranges::find(names, name);
    if (found == names.end()) data.Fail("unknown name \"" + name + "\"");
    // The position in `names` becomes the enum's value, so callers must list the names in the
    // enum's own order: "add" is at 1, which is Blend::Additive.
    return static_cast<Enum>(found - names.begin());
}

// The kind of data decides which output is written, and the other is left as it was. Booleans,
// numbers, lists and text beginning with '#' set the vector, where [1, 2] gives (1, 2, 0, 0);
// other text sets the sprite.
void ReadValue(const Data& data, Vec4& vector, Sprite& sprite) {
    if (data.IsBool()) {
        vector = {data.As<bool>() ? 1 : 0, 0, 0, 0};
    } else if (!data.IsString()) {
        const std::vector<Data> items = OneOrMany(data);
        if (items.size() > 4) data.Fail("a vector has at most four numbers");
        vector = Vec4(0);
        for (std::size_t i = 0; i < items.size(); ++i) vector[static_cast<int>(i)] = items[i].As<float>();
    } else if (data.As<std::string>().starts_with('#')) {
        const auto [r, g, b, a] = data.As<Color>();
        vector = {r, g, b, a};
    } else {
        Parse(data, sprite);
    }
}

// Reads the fields that may mention the recipe's parameters.
class Reader {
public:
    // Only a reference is kept, so the recipe must outlive the reader and have its parameter names
    // before anything is read.
    explicit Reader(const EffectRecipe& recipe) : recipe(recipe) {}

    Formula ReadFormula(const Data& data) {
        std::vector<std::string> texts;
        for (const Data& item : OneOrMany(data)) {
            // Plain numbers are turned into text, so that they take the same way through the
            // compiler as written formulas.
            texts.push_back(item.IsString() ? item.As<std::string>() : fmt::format("{}", item.As<float>()));
        }
        try {
            // The salt goes up with each formula, so two with the same text are still compiled
            // with different salts. Reading fields in another order changes which salt each one
            // gets.
            return Formula::Compile(texts, recipe.parameterNames, salt++);
        } catch (const std::invalid_argument& mistake) {
            // Reports the compiler's complaint on the field that holds the text.
            data.Fail(mistake.what());
        }
    }

    Emitter ReadEmitter(const Data& data) {
        Emitter emitter;
        // Set before the fields are read, so that a "sprite" field replaces it.
        emitter.sprite.value = Sprite::Load(kDefaultSprite);
        for (const auto& [key, value] : data.Members()) {
            // The first table that knows the key reads the value and ends the search; ReadOther
            // gets what neither knows, and refuses what it does not know itself.
            if (!ReadListed(kFormulas, key, value, emitter) && !ReadListed(kOptionalFormulas, key, value, emitter)) {
                ReadOther(key, value, emitter);
            }
        }
        return emitter;
    }

private:
    template <class Fields>
    bool ReadListed(const Fields& fields, std::string_view key, const Data& value, Emitter& emitter) {
        const auto* field = std::ranges::find_if(fields, [&](const auto& f) { return f.key == key; });
        if (field == std::end(fields)) return false;
        // This means emitter.*(field->member). It serves both tables, since a Formula can be
        // assigned to an optional one.
        emitter.*field->member = ReadFormula(value);
        return true;
    }

    void ReadOther(std::string_view key, const Data& value, Emitter& emitter) const {
        if (key == "shape") {
            emitter.shape = OneOf<Emitter::Shape>(value, {"sprite", "ring", "curve"});
        } else if (key == "blend") {
            emitter.blend = OneOf<Blend>(value, {"alpha", "add"});
        } else if (key == "glow") {
            emitter.glow = value.As<bool>();
        } else if (key == "sprite") {
            emitter.sprite = ReadChoice<Sprite>(value);
        } else if (key == "color") {
            // Stops are appended in the order written, and each may be a colour or a parameter's
            // name.
            for (const Data& stop : OneOrMany(value)) emitter.colors.push_back(ReadChoice<Color>(stop));
        } else if (key == "segments") {
            // A number out of range is moved to the nearest limit and not refused: 0 becomes 1.
            emitter.segments = std::clamp(value.As<int>(), 1, EffectRecipe::kMaxSegments);
        } else if (key == "along") {
            emitter.along = ReadPath(value);
        } else {
            value.Fail("unknown field");
        }
    }

    template <class T>
    Emitter::Choice<T> ReadChoice(const Data& data) const {
        // A parameter's name wins over a plain value spelt the same. Its index is kept, not the
        // value it has now.
        if (const auto parameter = recipe.FindParameter(data.As<std::string>())) return {.parameter = parameter};
        return {.value = data.As<T>()};
    }

    std::array<std::size_t, 4> ReadPath(const Data& data) const {
        const std::vector<Data> items = data.Items();
        std::array<std::size_t, 4> path{};
        // Checked before the loop, which indexes `items` by the length of the path.
        if (items.size() != path.size()) data.Fail("expected four parameter names");
        for (std::size_t i = 0; i < path.size(); ++i) {
            path[i] = recipe.RequireParameter(items[i].As<std::string>(), items[i]);
        }
        return path;
    }

    const EffectRecipe& recipe;
    std::uint32_t salt = 0;
};

// When its parameters are as written. Code may change them later, but a file alone cannot put an event out of reach.
Formula ReadEventTime(Reader& reader, const EffectRecipe& recipe, const Data& field) {
    Formula time = reader.ReadFormula(field);
    const float seconds = time({.parameters = recipe.firstValues.vectors});
    // Negated so that a time of NaN is refused as well.
    if (!(seconds <= EffectRecipe::kMaxEventSeconds)) {
        field.Fail(fmt::format("expected a time of at most {} seconds", EffectRecipe::kMaxEventSeconds));
    }
    return time;
}

}  // namespace

std::optional<std::size_t> EffectRecipe::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(parameterNames, name);
    if (found == parameterNames.end()) return std::nullopt;
    return found - parameterNames.begin();
}

// For names that must exist; FindParameter leaves a missing one to the caller.
std::size_t EffectRecipe::RequireParameter(std::string_view name, const Data& field) const {
    const auto index = FindParameter(name);
    if (!index) field.Fail(fmt::format("the effect{} has no such parameter", authored ? " " + authored->Source() : ""));
    return *index;
}

void EffectRecipe::ReadValues(const Data& data, EffectValues& values) const {
    // Values already there survive the resizing, so data that names a few parameters changes only
    // those.
    values.vectors.resize(parameterNames.size(), Vec4(0));
    values.sprites.resize(parameterNames.size());
    for (const auto& [name, value] : data.Members()) {
        const std::size_t index = RequireParameter(name, value);
        ReadValue(value, values.vectors[index], values.sprites[index]);
    }
}

void Parse(const Data& data, EffectRecipe& recipe) {
    // Stored first, because RequireParameter uses it to say which effect lacks a parameter.
    recipe.authored = data;
    if (const auto parameters = data.Find("parameters")) {
        // All names go in before any value is read, since ReadValues looks each of them up.
        for (const auto& member : parameters->Members()) recipe.parameterNames.emplace_back(member.first);
        recipe.ReadValues(*parameters, recipe.firstValues);
    }
    // One reader serves the whole recipe, so its salts run on through events, emitters and the
    // turn.
    Reader reader(recipe);
    for (const auto& [key, value] : data.Members()) {
        if (key == "events") {
            for (const Data& event : value.Items()) {
                // The time is tried out with `firstValues`, which must be filled by now.
                recipe.events.push_back(
                    {event["name"].As<std::string>(), ReadEventTime(reader, recipe, event["time"])});
            }
        } else if (key == "emitters") {
            for (const Data& emitter : value.Items()) recipe.emitters.push_back(reader.ReadEmitter(emitter));
        } else if (key == "turn") {
            recipe.turn = reader.ReadFormula(value);
        } else if (key != "parameters") {
            value.Fail("unknown field");
        }
    }
}

}  // namespace hexward
