/*
 * Holds one enemy catalogue for the whole game and answers lookups from it. Initialize replaces it
 * with the chosen level's, once the level's waves have been checked against it; a lookup that
 * comes earlier loads the default file. The slow-down takes its base speed from the same
 * catalogue.
 */
#include "game/services/EnemyService.h"

#include "engine/core/AppStatic.h"
#include "engine/data/Data.h"
#include "engine/ecs/World.h"
#include "game/model/Game.h"
#include "game/model/ScriptableLevel.h"

#include <fmt/core.h>

namespace hexward {
namespace {

std::optional<EnemyContainer>& catalogue = AppStatic();

EnemyContainer Load(const std::optional<Data>& namedBy) {
    return ReadCatalogue<EnemyContainer>(namedBy, EnemyService::DefaultConfigFile);
}

// Better to hear of it now than half-way through the level.
void CheckWaves(const ScriptableLevel& level, const EnemyContainer& enemies) {
    const auto& waves = level.waves.context;
    for (std::size_t w = 0; w < waves.size(); ++w) {
        for (std::size_t e = 0; e < waves[w].enemyCounts.size(); ++e) {
            const EnemyObject& entry = waves[w].enemyCounts[e];
            // An entry with a count of 0 sends nothing, so its enemy needs no record.
            if (entry.count == 0 || enemies.Find(entry.enemy)) continue;
            // Either may be at fault: the wave, or the catalogue that lost the enemy.
            const std::string file = level.path + ".json";
            const std::string catalogue = CatalogueFile(level.enemiesConfig, EnemyService::DefaultConfigFile);
            throw DataError(fmt::format("{}: waves.context[{}].enemyCounts[{}].enemy: Not found enemy {} in {}", file,
                                        w, e, NameOf(entry.enemy), catalogue),
                            {file, catalogue});
        }
    }
}

}  // namespace

void EnemyService::Initialize() {
    EnemyContainer loaded = Load(Game::levelDTO ? Game::levelDTO->enemiesConfig : std::nullopt);
    if (Game::levelDTO) CheckWaves(*Game::levelDTO, loaded);
    // Replaced only after the check has passed: an error thrown above leaves the earlier catalogue
    // in place.
    catalogue = std::move(loaded);
}

const EnemyContainer& EnemyService::gameData() {
    if (!catalogue) catalogue = Load(std::nullopt);
    return *catalogue;
}

const EnemyData& EnemyService::GetEnemy(EnemyType type) {
    const EnemyData* enemy = gameData().Find(type);
    if (!enemy) throw std::runtime_error("Not found enemy " + NameOf(type));
    return *enemy;
}

void EnemyService::SetSlowDown(float time, float perscent, Entity enemy) {
    World& world = Game::Entities();
    EnemyInfo& info = world.Get<EnemyInfo>(enemy);
    // Taken from the catalogue, not from info.speed, which an earlier slow-down may have lowered.
    // With a catalogue speed of 4 and a share of 0.5, two calls in a row both set 2, not 2 and
    // then 1.
    const float realSpeed = GetEnemy(info.enemyType).speed;
    info.speed = realSpeed * perscent;
    world.Add(enemy, EnemySlowDownComponent{.timer = 0, .realSpeed = realSpeed, .slowDownTime = time});
}

}  // namespace hexward
