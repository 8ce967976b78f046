/*
 * Gathers the campaign in two forms that tests can set against each other: the levels listed in
 * the planet assets, and the text scripts found in a folder. Each script is kept whole, to be run,
 * and is also skimmed line by line for the level it names and the cells it builds on. The two
 * forms meet at the path of the level.
 */
#include "campaign/Campaign.h"

#include "engine/data/Resources.h"
#include "game/model/ScriptablePlanet.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace hexward {
namespace {

Playthrough ReadPlaythrough(const std::filesystem::path& path) {
    Playthrough playthrough{.name = path.stem()};
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        playthrough.script += line + '\n';
        // Four words are read whatever the command is. On a line such as "start" the later reads
        // fail quietly, which does no harm, as only `level` and `build` use what they give.
        std::istringstream words(line);
        std::string command, subject;
        Cell cell{0};
        words >> command >> subject >> cell.x >> cell.y;
        if (command == "level") playthrough.level = subject;
        if (command == "build") playthrough.sites.push_back(cell);
    }
    return playthrough;
}

}  // namespace

std::vector<LevelPtr> LevelsOf(std::string_view planets) {
    const auto asset = Resources::Get().LoadData(planets).As<ScriptablePlanet>();
    std::vector<LevelPtr> levels;
    for (const Planet& planet : asset.planets) std::ranges::copy(planet.levels, std::back_inserter(levels));
    return levels;
}

std::vector<LevelPtr> AllLevels() {
    std::vector<LevelPtr> levels;
    // "Planets" stays last, since the campaign's final level is taken from the end of this list.
    for (const std::string list : {"BasicMode/Easy", "BasicMode/Medium", "BasicMode/Hard", "Planets"}) {
        std::ranges::copy(LevelsOf("Levels/" + list), std::back_inserter(levels));
    }
    return levels;
}

std::vector<Playthrough> Playthroughs() {
    std::vector<Playthrough> playthroughs;
    for (const auto& file : std::filesystem::directory_iterator(HEXWARD_PLAYTHROUGHS)) {
        if (file.path().extension() == ".txt") playthroughs.push_back(ReadPlaythrough(file));
    }
    // A directory is listed in no set order, and the scripts have to be played in turn.
    std::ranges::sort(playthroughs, {}, &Playthrough::name);
    return playthroughs;
}

}  // namespace hexward
