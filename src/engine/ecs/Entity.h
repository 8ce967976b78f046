// The handle of an entity, and the transform that nearly every entity has.
#pragma once

#include "engine/core/Math.h"

#include <compare>
#include <cstdint>

namespace hexward {

// An index is used again after its entity is destroyed, but never with the same version.
struct Entity {
    std::uint32_t index = 0;
    std::uint32_t version = 0;

    // Not the null entity. Whether it still exists is a question for the world.
    explicit operator bool() const { return version != 0; }
    auto operator<=>(const Entity&) const = default;
};

struct LocalTransform {
    Vec3 position{0};
    float scale = 1;
    Quat rotation = kNoRotation;
};

// Marks an entity that exists only to be copied. Queries skip it.
struct TagTemplate {};

}  // namespace hexward
