// The planets of the menu, each with its levels.
#pragma once

#include "engine/scene/Template.h"
#include "game/model/ScriptableLevel.h"

#include <vector>

namespace hexward {

struct Planet {
    Template planetPrefab;
    // Authored as resource paths. None is null: a level that cannot be loaded is logged and left out.
    std::vector<LevelPtr> levels;
};

struct ScriptablePlanet {
    std::vector<Planet> planets;
};

void Parse(const Data& data, Planet& planet);
void Parse(const Data& data, ScriptablePlanet& asset);

}  // namespace hexward
