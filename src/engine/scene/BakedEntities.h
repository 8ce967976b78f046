// Brings authored entities into the world with its scene, all before the scene's first frame.
#pragma once

#include "engine/data/Data.h"
#include "engine/ecs/Bakers.h"
#include "engine/scene/Fields.h"

#include <optional>

namespace hexward {

// They are baked as the scene is read, so that a damaged one stops the scene from loading, as a bad field would: a
// scene that lacks some of them could not be played.
class BakedEntities : public Behaviour {
    // Far more than a level holds, and few enough that baking them all does not stall it as it loads.
    static constexpr std::size_t kMaxEntities = 1000;

    void Load(const Fields& fields) override {
        std::optional<Data> entities;
        fields.Require("entities", entities);
        RequireAtMost(*entities, kMaxEntities);
        for (const Data& authored : entities->Items()) Bakers::Get().Bake(authored);
    }
};

}  // namespace hexward
