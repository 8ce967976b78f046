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
    void Load(const Fields& fields) override {
        std::optional<Data> entities;
        fields.Require("entities", entities);
        for (const Data& authored : entities->Items()) Bakers::Get().Bake(authored);
    }
};

}  // namespace hexward
