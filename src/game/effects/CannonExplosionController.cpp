/*
 * Turns a shell's impact into a sound, a visual, a camera shake and damage. The place comes from
 * the bullet, which must still have its transform, and the rest from the tower's explosion
 * component. With that component gone, the sound and the visual still go out, but the method
 * returns before the shake and the hits.
 */
#include "game/effects/CannonExplosionController.h"

#include "engine/ecs/World.h"
#include "game/effects/BodiesInReach.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "game/services/EnemyService.h"
#include "game/services/SoundController.h"
#include "game/towers/HitRule.h"

namespace hexward {
namespace {

constexpr float kSlowSeconds = 0.5f;
constexpr float kSlowFactor = 0.3f;

}  // namespace

void CannonExplosionController::HandleEffect(const BulletExplosionEffect& collisionDTO) {
    World& world = Game::Entities();
    const Vec3 position = world.Get<LocalTransform>(collisionDTO.bullet).position;
    const bool towerStands = world.Has<ExplosionComponent>(collisionDTO.tower);
    const auto explosion = towerStands ? world.Get<ExplosionComponent>(collisionDTO.tower) : ExplosionComponent{};

    SoundController::Instance().PlayOne("explosion");
    GameEffectsEvents::FXEffect.Publish({EffectType::HIT_ENEMY_ELECTRIC_EXPLOSION, position, explosion.radius});
    if (!towerStands) return;
    // A duration of 0 stands for a weapon that does not shake the camera.
    if (explosion.cameraShakeDurationSeconds != 0) {
        GameEffectsEvents::cameraShake.Publish({explosion.cameraShakeDurationSeconds, explosion.cameraShakeMagnitude});
    }
    CreateColliderAndBeatEnemies(position, explosion, collisionDTO.tower);
}

void CannonExplosionController::CreateColliderAndBeatEnemies(Vec3 position, const ExplosionComponent& explosion,
                                                             Entity tower) {
    World& world = Game::Entities();
    std::vector<Entity> hits;
    FindBodiesInReach(position, explosion.radius, {Game::Bullets, Game::Enemies}, hits);
    for (const Entity hit : hits) {
        // Slowing comes before the damage, so it does not depend on what the damage leaves of an
        // enemy.
        if (world.Has<EnemyInfo>(hit)) EnemyService::SetSlowDown(kSlowSeconds, kSlowFactor, hit);
    }
    HitAll(world, tower, hits, explosion.damage);
}

}  // namespace hexward
