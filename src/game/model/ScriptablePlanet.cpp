#include "game/model/ScriptablePlanet.h"

#include "engine/data/Resources.h"

namespace hexward {

void Parse(const Data& data, Planet& planet) {
    data.Require("planetPrefab", planet.planetPrefab);
    planet.levels.clear();
    for (const Data& path : data["levels"].Items()) {
        if (LevelPtr level = ScriptableLevel::TryLoad(ResourcePathOf(path, ".json"))) {
            planet.levels.push_back(std::move(level));
        }
    }
}

void Parse(const Data& data, ScriptablePlanet& asset) {
    data.Read("planets", asset.planets);
}

}  // namespace hexward
