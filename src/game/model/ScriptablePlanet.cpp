#include "game/model/ScriptablePlanet.h"

#include "engine/core/Log.h"
#include "engine/data/Resources.h"

namespace hexward {

void Parse(const Data& data, Planet& planet) {
    data.Require("planetPrefab", planet.planetPrefab);
    planet.levels.clear();
    for (const Data& path : data["levels"].Items()) {
        Guarded("Loading a level",
                [&] { planet.levels.push_back(ScriptableLevel::Load(ResourcePathOf(path, ".json"))); });
    }
}

void Parse(const Data& data, ScriptablePlanet& asset) {
    data.Require("planets", asset.planets);
}

}  // namespace hexward
