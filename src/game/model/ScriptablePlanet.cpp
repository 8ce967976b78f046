#include "game/model/ScriptablePlanet.h"

#include "engine/core/Log.h"
#include "engine/data/Bounded.h"
#include "engine/data/Resources.h"

namespace hexward {

namespace {

// Far more than a menu shows, and few enough that its lists stay quick to read and to scroll.
constexpr std::size_t kMaxPlanets = 100;
constexpr std::size_t kMaxLevels = 100;

}  // namespace

void Parse(const Data& data, Planet& planet) {
    data.Require("planetPrefab", planet.planetPrefab);
    planet.levels.clear();
    // A planet, or a list of the menu, that offers no level would be a screen with nothing to choose.
    const Data levels = data["levels"];
    RequireAtMost(levels, kMaxLevels);
    CheckFilled(levels);
    for (const Data& path : levels.Items()) {
        Guarded("Loading a level", [&] {
            const std::string level = ResourcePathOf(path, ".json");
            try {
                planet.levels.push_back(ScriptableLevel::Load(level));
            } catch (const DataError& refused) {
                // Told by the entry that names it as well, since the fault may be there: a file that is no level.
                path.Fail(fmt::format("the level that it names is refused: {}", refused.what()));
            }
        });
    }
}

void Parse(const Data& data, ScriptablePlanet& asset) {
    const Data planets = data["planets"];
    asset.planets = ListUpTo<Planet>(planets, kMaxPlanets);
    CheckFilled(planets);
}

}  // namespace hexward
