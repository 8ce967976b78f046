/*
 * Runs a tower's burst from its start to the end of its fade. While it burns, a step each frame
 * keeps it at the muzzle and watches the target, and a timer repeats the cast. A lost target,
 * elapsed time or a failed step lead to one closing path, which drops these timers, lets the
 * effect fade and only then frees the tower's entry and tags.
 */
#include "game/effects/BaseVFXFlameFreeze.h"

#include "engine/ecs/World.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/reactive/Scheduler.h"
#include "game/model/Game.h"
#include "game/model/Tags.h"
#include "game/services/MathTools.h"

#include <stdexcept>
#include <utility>

namespace hexward {
namespace {

// How long a burst still shows after its target is gone.
constexpr int kHoldTheFireMs = 300;

}  // namespace

void BaseVFXFlameFreeze::UnsubscribeAll() {
    for (const auto& [tower, running] : std::exchange(subscriptionManager, {})) {
        if (running) running->DisposeAllSubscription();
    }
}

void BaseVFXFlameFreeze::StartBurst(const BaseEffectDTO& effect, int lengthMs, int castIntervalMs) {
    burst = effect;
    // The tower's entry passes to this burst at once. An EndBurst of the earlier one, were it
    // still to run, would erase that entry and lift the tags set below.
    if (const auto earlier = std::exchange(subscriptionManager[burst.tower], this)) earlier->Disable();
    World& world = Game::Entities();
    // A burst that lost its target may have left the tower held still.
    world.Remove<TagStopRotation>(burst.tower);
    world.Add<TagStopShoot>(burst.tower);

    EveryFrame(currentUse, [this] { Attempt(&BaseVFXFlameFreeze::OnHandleUpdate); });
    Every(currentUse, Milliseconds(castIntervalMs), [this] { StartRayCast(); });
    After(currentUse, Milliseconds(lengthMs), [this] { OnHandleCloseAnimation(false); });
    Object().SetActive(true);
    Attempt(&BaseVFXFlameFreeze::StandAtMuzzle);
}

void BaseVFXFlameFreeze::Attempt(void (BaseVFXFlameFreeze::*step)()) {
    try {
        (this->*step)();
    } catch (const std::exception&) {
        Object().SetActive(false);
        OnHandleCloseAnimation(false);
    }
}

void BaseVFXFlameFreeze::OnHandleUpdate() {
    StandAtMuzzle();
    World& world = Game::Entities();
    if (world.Exists(world.Get<EnemyFollow>(burst.tower).entity)) return;
    // The effect stops following once the timers are dropped, so the tower must not turn away from
    // it as it fades.
    world.Add<TagStopRotation>(burst.tower);
    OnHandleCloseAnimation(true);
}

void BaseVFXFlameFreeze::OnHandleCloseAnimation(bool holdTheFire) {
    // With a target lost 100 ms before the planned end, the length timer would otherwise cut the
    // 300 ms of afterglow short.
    DisposeAllSubscription();
    if (holdTheFire) {
        After(currentUse, Milliseconds(kHoldTheFireMs), [this] { DisableEffect(); });
    } else {
        DisableEffect();
    }
}

void BaseVFXFlameFreeze::DisableEffect() {
    ParticleCount(0);
    After(currentUse, Milliseconds(GetDisableEffectTimeOutMs()), [this] { EndBurst(); });
}

void BaseVFXFlameFreeze::EndBurst() {
    Disable();
    subscriptionManager.erase(burst.tower);
    Game::Entities().Remove<TagStopShoot>(burst.tower);
    Game::Entities().Remove<TagStopRotation>(burst.tower);
}

void BaseVFXFlameFreeze::StandAtMuzzle() {
    const Quat facing = TowerRotation();
    Object().SetWorldRotation(facing);
    Object().SetWorldPosition(FrontPoint(facing, offset));
}

Quat BaseVFXFlameFreeze::TowerRotation() const {
    const auto* transform = Game::Entities().Find<LocalTransform>(burst.tower);
    if (!transform) throw std::runtime_error("Tower was deleted");
    return transform->rotation;
}

Vec3 BaseVFXFlameFreeze::FrontPoint(Quat facing, float distance) const {
    return MathTools::GetRelativeVector(burst.towerPosition, MathTools::GetAngleFromQuaternion(facing), distance);
}

const std::vector<Entity>& BaseVFXFlameFreeze::RayCast(Quat facing, float length, CollisionFilter filter) {
    CollisionWorld::Get().CastRay(burst.towerPosition, FrontPoint(facing, length), filter, hits);
    return hits;
}

}  // namespace hexward
