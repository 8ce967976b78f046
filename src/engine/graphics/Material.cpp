/*
 * Sorts the members of a data object into a material's numbers and colours by the type of each
 * value.
 */
#include "engine/graphics/Material.h"

#include "engine/data/Data.h"

namespace hexward {

void Parse(const Data& data, Material& material) {
    for (const auto& [name, value] : data.Members()) {
        if (value.IsNumber()) {
            material.SetFloat(name, value.As<float>());
        } else {
            material.SetColor(name, value.As<Color>());
        }
    }
}

}  // namespace hexward
