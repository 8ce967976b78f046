/*
 * Places and sizes a pooled blast and then leaves the timing to the effect's cues: the first
 * strikes the bodies in reach, the last gives the instance back. The tower is looked up both at
 * the start and at the strike, since it may go in between.
 */
#include "game/effects/ImpulseController.h"

#include "engine/ecs/World.h"
#include "game/effects/BodiesInReach.h"
#include "game/model/Game.h"
#include "game/towers/HitRule.h"

namespace hexward {
namespace {

// The effect measures its radius in units of its own, and its bubbles stand outside that.
constexpr float kWorldUnitsPerEffectUnit = 0.4f;
constexpr float kBubbleMargin = 0.25f;

}  // namespace

void ImpulseController::StartEffect(const ImpulseEffect& effect) {
    const auto* impulse = Game::Entities().Find<ImpulseComponent>(effect.tower);
    // GetImpulse has already marked the instance as in use, so leaving without Disable would keep
    // it from its pool.
    if (!impulse) return Disable();
    effectDTO = effect;
    Object().SetWorldPosition(effect.towerPosition);
    SetAreaRadius(impulse->areaRadius);
    SetBubbleArea(impulse->bubbleAreaParticleCount);
    Object().SetActive(true);
}

void ImpulseController::SetAreaRadius(float radius) {
    visualEffect->SetFloat("AreaRadius", radius);
    areaRadius = radius;
}

float ImpulseController::AreaRadiusToCollisionRadius() const {
    const bool hasBubbles = visualEffect->GetInt("BubbleAreaParticleCount") >= 1;
    // A radius of 2 reaches (2 + 0.25) * 0.4 = 0.9 world units with bubbles, and 0.8 without.
    return (hasBubbles ? areaRadius + kBubbleMargin : areaRadius) * kWorldUnitsPerEffectUnit;
}

void ImpulseController::CreateColliderAndBeatEnemies(Vec3 position) {
    World& world = Game::Entities();
    const auto* towerInfo = world.Find<TowerInfo>(effectDTO.tower);
    // Sold while the blast was charging.
    if (!towerInfo) return;
    FindBodiesInReach(position, AreaRadiusToCollisionRadius(), CollisionFilter{}, hits);
    HitAll(world, effectDTO.tower, hits, towerInfo->damage);
}

}  // namespace hexward
