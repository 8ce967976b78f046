#include "game/effects/FreezeController.h"

#include "engine/ecs/World.h"
#include "game/effects/FXManager.h"
#include "game/model/Game.h"
#include "game/services/EnemyService.h"

#include <glm/ext/quaternion_trigonometric.hpp>

namespace hexward {
namespace {

constexpr int kParticleCount = 16;
// How far the rays reach beyond the muzzle, in lengths of the effect.
constexpr float rayCastMultiply = 0.5f;

// The turn from the centre ray to a side ray. It tilts out of the board too, so a wide fan is a little lopsided.
Quat SideTurn(float degrees) {
    const float radians = degrees * kDegreesToRadians;
    return glm::angleAxis(radians, Vec3{0, 1, 0}) * glm::angleAxis(radians, Vec3{1, 0, 0}) * RotationAboutZ(degrees);
}

}  // namespace

void FreezeController::HandleEffect(const BaseEffectDTO& effect) {
    const FreezeComponent freeze = Game::Entities().Get<FreezeComponent>(effect.tower);
    FreezeController& controller = FXManager::Instance().GetFreeze();
    controller.freeze = freeze;
    controller.setLength(freeze.freezeLengthFX);
    controller.ParticleCount(kParticleCount);
    controller.StartBurst(effect, freeze.effectLengthMS, freeze.rayCastIntervalMS);
    controller.StartRayCast();
}

void FreezeController::OnHandleRayCast() {
    const Quat facing = TowerRotation();
    ChillAlong(facing);
    collisionN(facing);
}

void FreezeController::collisionN(Quat facing) {
    for (int pair = 1; pair <= freeze.rayCastCount / 2; ++pair) {
        const float degrees = freeze.rayCastAngular * static_cast<float>(pair);
        ChillAlong(facing * SideTurn(degrees));
        ChillAlong(facing * SideTurn(-degrees));
    }
}

// An enemy that is slowed already only has its clock restarted, so being met by several rays does no harm.
void FreezeController::ChillAlong(Quat facing) {
    World& world = Game::Entities();
    const float length = freeze.freezeLengthFX * rayCastMultiply + offset;
    for (const Entity enemy : RayCast(facing, length, {Game::Towers, Game::Enemies})) {
        if (auto* slowDown = world.Find<EnemySlowDownComponent>(enemy)) {
            slowDown->timer = 0;
        } else if (world.Has<EnemyInfo>(enemy)) {
            EnemyService::SetSlowDown(freeze.slowDownTime, freeze.slowDownSpeed, enemy);
        }
    }
}

}  // namespace hexward
