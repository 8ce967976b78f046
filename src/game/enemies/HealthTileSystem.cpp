/*
 * Places an entity on each health tile once the tile prefab has loaded, and afterwards reads the
 * trigger contacts of these entities. Effects are published after the query, so their subscribers
 * don't run while it is being walked.
 */
#include "game/enemies/HealthTileSystem.h"

#include "engine/core/Numbers.h"
#include "engine/ecs/World.h"
#include "engine/physics/Bodies.h"
#include "game/enemies/TileUtilities.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "game/model/ScriptableMap.h"
#include "game/model/Tags.h"
#include "game/services/LoadPrefabSystem.h"

namespace hexward {
namespace {

void CreateHealTiles() {
    World& world = Game::Entities();
    const Entity source = LoadPrefabSystem::GetPrefab(PrefabType::TILE);
    for (const Vec3 position : TileUtilities::FindTitles(TileName::kHealth, *Game::tileMap.healths)) {
        world.Add(world.Instantiate(source), LocalTransform{.position = position});
    }
}

}  // namespace

HealthTileSystem::HealthTileSystem() {
    GameEvents::isPrefabsLoaded.WhereEquals(PrefabType::TILE).Subscribe(*this, [](PrefabType) { CreateHealTiles(); });
}

void HealthTileSystem::Update(World& world, float) {
    heals.clear();
    for (auto [tile, contacts, transform] : world.Query<TriggerContacts, LocalTransform>().With<TagTileHealth>()) {
        for (const TriggerContact& contact : contacts.list) {
            // An enemy that stays on the tile is healed only on entering, not in every step.
            if (contact.state != ContactState::Enter) continue;
            EnemyInfo* info = world.Find<EnemyInfo>(contact.other);
            // The dead stay until the end of the frame, or of the next after a laser's hit, and must stay dead.
            if (!info || info->health <= 0 || info->health >= info->maxHealth) continue;
            // Health and received damage move together, as EnemyDeath spends that damage on the
            // children. An enemy at 2 of 5 with 3 damage goes to 3 with 2.
            ++info->health;
            info->damageReceived = SaturatingSubtract(info->damageReceived, 1);
            heals.push_back(transform.position);
        }
    }
    for (const Vec3 tile : heals) GameEffectsEvents::FXEffect.Publish({EffectType::HEALTH_ENEMY_TITLE_HEALTH, tile});
}

}  // namespace hexward
