// Brings authored entities into the world with its scene, all in the scene's first frame.
#pragma once

#include "engine/data/Data.h"
#include "engine/ecs/Bakers.h"
#include "engine/scene/Fields.h"

#include <optional>

namespace hexward {

class BakedEntities : public Behaviour {
    void Load(const Fields& fields) override { fields.Require("entities", entities); }

    void Start() override {
        for (const Data& authored : entities->Items()) Bakers::Get().Bake(authored);
    }

    std::optional<Data> entities;
};

}  // namespace hexward
