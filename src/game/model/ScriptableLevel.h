// A level as it is authored. See docs/levels.md.
#pragma once

#include "engine/data/Data.h"
#include "engine/graphics/Sprite.h"
#include "game/model/ScriptableMap.h"
#include "game/model/ScriptableWaves.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hexward {

struct ScriptableLevel {
    // Also the preference key of the score of its last win.
    std::string uuid;
    std::string levelName;
    int life = 0;
    int startMoney = 0;
    ScriptableWaves waves;
    ScriptableMap map;
    // The fields that name its own catalogues, by their resource paths. None for the default ones.
    std::optional<Data> towersConfig;
    std::optional<Data> enemiesConfig;
    // What the level list shows as available. Empty for all.
    std::vector<TowerType> accessTowers;
    Sprite mapImage;
    // The resource it was loaded from.
    std::string path;

    const std::string& GetID() const { return uuid; }

    // Throws a DataError that names the file and the field.
    static std::shared_ptr<const ScriptableLevel> Load(std::string_view path);
    // Logs that error instead, and gives null.
    static std::shared_ptr<const ScriptableLevel> TryLoad(std::string_view path);
};

using LevelPtr = std::shared_ptr<const ScriptableLevel>;

void Parse(const Data& data, ScriptableLevel& level);

}  // namespace hexward
