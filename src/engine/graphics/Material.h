// Named numbers and colours through which code changes how something is drawn.
#pragma once

#include "engine/core/Math.h"

#include <map>
#include <string>
#include <string_view>

namespace hexward {

class Data;

// Numbers and colours live in separate maps, so one name can hold a value of each kind.
class Material {
public:
    void SetFloat(std::string_view name, float value) { floats[std::string(name)] = value; }
    void SetColor(std::string_view name, Color value) { colors[std::string(name)] = value; }

    // A name that was never set gives `whenUnset`, and looking it up does not add it.
    float GetFloat(std::string_view name, float whenUnset = 0) const {
        const auto found = floats.find(name);
        return found == floats.end() ? whenUnset : found->second;
    }
    Color GetColor(std::string_view name, Color whenUnset = {}) const {
        const auto found = colors.find(name);
        return found == colors.end() ? whenUnset : found->second;
    }

private:
    // `std::less<>` lets the getters search by string view without building a string first.
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Color, std::less<>> colors;
};

// { "_Progress": 0, "_ColorTo0": "#0a3bff" }
void Parse(const Data& data, Material& material);

}  // namespace hexward
