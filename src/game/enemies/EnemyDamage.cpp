/*
 * Collects the tagged enemies first and publishes their displays only after the query has ended,
 * because removing the tag changes the set being walked. An enemy at full health loses its tag
 * without a display.
 */
#include "game/enemies/EnemyDamage.h"

#include "engine/ecs/World.h"
#include "game/model/GameEvents.h"
#include "game/model/Tags.h"

namespace hexward {

void EnemyDamage::Update(World& world, float) {
    hits.clear();
    for (auto [entity, info, transform] : world.Query<EnemyInfo, LocalTransform>().With<TagDamage>()) {
        hits.push_back({entity, {info, transform}});
    }
    for (const auto& [enemy, display] : hits) {
        if (display.enemy.health < display.enemy.maxHealth) GameEffectsEvents::hitEnemy.Publish(display);
        world.Remove<TagDamage>(enemy);
    }
}

}  // namespace hexward
