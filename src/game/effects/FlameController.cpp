/*
 * Starts a pooled flame burst from a copy of the tower's flame values, then strikes along one ray
 * each time the burst asks for a hit.
 */
#include "game/effects/FlameController.h"

#include "engine/ecs/World.h"
#include "game/effects/FXManager.h"
#include "game/model/Game.h"
#include "game/towers/HitRule.h"

namespace hexward {
namespace {

// How far the ray reaches from the tower's centre, in lengths of the effect.
constexpr float kReach = 1.8f;

}  // namespace

void FlameController::HandleEffect(const BaseEffectDTO& effect) {
    const FlameComponent flame = Game::Entities().Get<FlameComponent>(effect.tower);
    FlameController& controller = FXManager::Instance().GetFlame();
    controller.flame = flame;
    controller.ParticleCount(flame.FireParticleCountFX);
    controller.setLength(flame.FireLengthFX);
    controller.setBlueColor(flame.isBlue);
    controller.StartBurst(effect, flame.effectTimeMs, flame.rayCastIntervalTimeMs);
}

void FlameController::fireCount(int count) {
    // A count of 4 sets 0.25. Zero has no inverse, so it leaves the last value in place.
    if (count != 0) visualEffect->SetFloat("FlipBookSizeX", 1 / static_cast<float>(count));
}

void FlameController::OnHandleRayCast() {
    World& world = Game::Entities();
    const auto& burnt = RayCast(TowerRotation(), flame.FireLengthFX * kReach, CollisionFilter{});
    // The damage is read anew at each hit, while the ray's length comes from the copy made at the
    // start.
    HitAll(world, FiringTower(), burnt, world.Get<TowerInfo>(FiringTower()).damage);
}

}  // namespace hexward
