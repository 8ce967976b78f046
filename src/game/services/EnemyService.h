// The enemy catalogue of the running level.
#pragma once

#include "engine/ecs/Entity.h"
#include "game/services/EnemyData.h"

namespace hexward {

// A reference into the catalogue holds until the next level is loaded.
class EnemyService {
public:
    static constexpr std::string_view DefaultConfigFile = "EnemySettings.json";

    // Reads the chosen level's own catalogue, or else the default one. Throws a DataError when that is malformed, or
    // lacks an enemy that the level's waves send.
    static void Initialize();

    // The default catalogue, until a level is loaded.
    static const EnemyContainer& gameData();
    static const std::vector<EnemyData>& GetEnemies() { return gameData().enemies; }
    // Throws when the type has no record.
    static const EnemyData& GetEnemy(EnemyType type);
    static std::string LoadResourceFromTextFile(std::string_view path) { return ReadSettingsFile(path); }

    // For `time` seconds the enemy walks at that share of its catalogue speed, so slow-downs never compound.
    static void SetSlowDown(float time, float perscent, Entity enemy);
};

}  // namespace hexward
