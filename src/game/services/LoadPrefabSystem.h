// The registry of the templates from which every enemy, tower, bullet and heal tile is copied.
#pragma once

#include "engine/ecs/System.h"
#include "game/model/Components.h"
#include "game/services/Utilities.h"

namespace hexward {

class LoadPrefabSystem : public System {
public:
    // By key. An entry is replaced by each level's holder, and never removed.
    static inline std::array<PrefabComponent, kEnumCount<PrefabType>>& prefabs = AppStatic();

    // The template of an enemy, tower or bullet type, or the null entity when none was registered.
    template <NamedEnum Enum>
    static Entity GetPrefab(Enum enumType) {
        return prefabs[IndexOf(Utilities::toPrefabType(enumType))].Value;
    }

    // Registers and announces every holder, in a frame that has brought new ones.
    void Update(World& world, float dt) override;
};

}  // namespace hexward
