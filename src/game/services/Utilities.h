// The registry key of each kind of entity, and the collider shapes made while a level is played.
#pragma once

#include "engine/core/AppStatic.h"
#include "engine/physics/Bodies.h"
#include "game/model/Enums.h"

#include <stdexcept>

namespace hexward {

class Utilities {
public:
    // The zones of the towers built in this level.
    static inline std::vector<std::shared_ptr<SphereShape>>& colliders = AppStatic();

    // The key of the same name.
    template <NamedEnum Enum>
    static PrefabType toPrefabType(Enum type) {
        if (!IsNamed(type) || !kKeys<Enum>[IndexOf(type)]) throw std::invalid_argument("PrefabType not found");
        return *kKeys<Enum>[IndexOf(type)];
    }

    // Lets go of every shape in `colliders`. The list keeps its length.
    static void ClearBlobAssets() {
        for (auto& shape : colliders) shape.reset();
    }

private:
    // The names are matched by the compiler, so a shot costs no search.
    template <NamedEnum Enum>
    static constexpr auto kKeys = [] {
        std::array<std::optional<PrefabType>, kEnumCount<Enum>> keys{};
        for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = FromName<PrefabType>(kEnumNames<Enum>[i]);
        return keys;
    }();
};

}  // namespace hexward
