/*
 * Each update collects the front beams, then the back beams of double lasers, and only then moves
 * the timers on. Beams and damage records gather in member lists, which are published after the
 * loops over the world have ended. Burns are queued for the end of the frame, and until then the
 * claims keep several beams from being credited with the same health. Towers being upgraded are
 * passed over, and their timers stand still.
 */
#include "game/towers/LaserSystem.h"

#include "engine/ecs/CommandBuffer.h"
#include "engine/physics/CollisionWorld.h"
#include "game/model/GameEvents.h"
#include "game/model/Tags.h"
#include "game/services/MathTools.h"
#include "game/towers/HitRule.h"

namespace hexward {
namespace {

constexpr float kBeamLength = 10;

auto ArmedLasers(World& world) {
    return world.Query<LaserComponent, EnemyFollow>()
        .With<LocalTransform, TowerInfo, TowerStatisticComponent>()
        .Without<TagUpgrade>();
}

// The reload is refilled as the burst begins, but RunTimers leaves it alone until the beam is off
// and there is a target. With laserDuration 2 and timeToReload 1, a tower burns for about 2
// seconds and then needs about 1 second with a target in hand.
void SwitchOnIfReloaded(LaserComponent& laser) {
    if (laser.reloadTimer > 0) return;
    laser.isLaserActive = true;
    laser.reloadTimer = laser.timeToReload;
    laser.laserTimer = laser.laserDuration;
}

// A timer stops just below 0, and waits there to be set again.
void CountDown(float& timer, float dt) {
    if (timer >= 0) timer -= dt;
}

void RunTimers(LaserComponent& laser, bool hasTarget, float dt) {
    if (laser.isLaserActive) {
        CountDown(laser.rayCastTimer, dt);
        // Runs down with or without a target, so a burst cannot be saved up for the next enemy.
        CountDown(laser.laserTimer, dt);
    } else if (hasTarget) {
        CountDown(laser.reloadTimer, dt);
    }
}

}  // namespace

void LaserSystem::Update(World& world, float dt) {
    beams.clear();
    dealt.clear();
    claimed.assign(world.IndexLimit(), 0);
    FireFrontBeams(world);
    FireBackBeams(world);

    for (auto [tower, laser, follow] : world.Query<LaserComponent, EnemyFollow>().Without<TagUpgrade>()) {
        const bool hasTarget = static_cast<bool>(follow.entity);
        // Reset only after both passes have tested it: a reset in the front pass would leave the
        // back beam without its burn.
        if (laser.rayCastTimer < 0) laser.rayCastTimer = laser.rayCastDuration;
        if (world.Has<DoubleLaserComponent>(tower)) {
            laser.isLaserActive = true;
        } else {
            CycleSingleLaser(tower, laser, hasTarget);
        }
        RunTimers(laser, hasTarget, dt);
    }

    for (const LaserEffect& beam : beams) GameEffectsEvents::laser.Publish(beam);
    for (const TowerDealtDamageDTO& record : dealt) GameEvents::towerTotalDealtDamage.Publish(record);
}

void LaserSystem::FireFrontBeams(World& world) {
    for (auto [tower, laser, follow] : ArmedLasers(world)) {
        if (!follow.entity) continue;
        if (!laser.isLaserActive) SwitchOnIfReloaded(laser);
        // A double laser turns at a limited speed and burns what it sweeps across, so it does not
        // wait to be aimed. TowerRotation sets the flag only on the other towers.
        const bool aimed = follow.isRotatedToEnemy || world.Has<DoubleLaserComponent>(tower);
        if (aimed && laser.isLaserActive) FireBeam(world, tower, laser, Side::Front);
    }
}

void LaserSystem::FireBackBeams(World& world) {
    for (auto [tower, laser, follow] : ArmedLasers(world).With<DoubleLaserComponent>()) {
        if (follow.entity && laser.isLaserActive) FireBeam(world, tower, laser, Side::Back);
    }
}

void LaserSystem::FireBeam(World& world, Entity tower, const LaserComponent& laser, Side side) {
    const LocalTransform& transform = world.Get<LocalTransform>(tower);
    const float angle = MathTools::GetAngleFromQuaternion(transform.rotation) + (side == Side::Front ? 0.0f : 180.0f);
    const Vec3 end = MathTools::GetRelativeVector(transform.position, angle, kBeamLength);
    beams.push_back({.towerPosition = transform.position,
                     .enemy = end,
                     .isLaserActive = true,
                     .tower = tower,
                     .front = side == Side::Front,
                     .laserWidth = laser.laserWidth,
                     .offset = laser.offset});
    if (laser.rayCastTimer < 0) Burn(world, tower, transform.position, end);
}

void LaserSystem::Burn(World& world, Entity tower, Vec3 from, Vec3 to) {
    const int damage = world.Get<TowerInfo>(tower).damage;
    CollisionWorld::Get().CastRay(from, to, {}, hits);
    for (const Entity hit : hits) {
        const EnemyInfo* enemy = world.Find<EnemyInfo>(hit);
        if (!enemy) continue;
        // Queued hits have not lowered the health yet, so earlier claims come off first: with 10
        // health and 6 claimed, this beam is measured against 4. The hit itself still carries the
        // full damage.
        const int share = DamageShare(enemy->health - claimed[hit.index], damage);
        claimed[hit.index] += share;
        dealt.push_back(CreditTower(world, tower, share));
        // Lands on the enemy as it is at the end of the frame, on top of whatever else has happened to it by then.
        EndSimulationCommandBuffer::Get().Record([hit, damage](World& later) { HitEnemy(later, hit, damage); });
    }
}

void LaserSystem::CycleSingleLaser(Entity tower, LaserComponent& laser, bool hasTarget) {
    if (laser.isLaserActive && laser.laserTimer < 0) {
        laser.isLaserActive = false;
        beams.push_back({.tower = tower});
    }
    if (hasTarget) SwitchOnIfReloaded(laser);

    CommandBuffer& endOfFrame = EndSimulationCommandBuffer::Get();
    if (laser.isLaserActive) {
        endOfFrame.Remove<TagStopRotation>(tower);
    } else {
        // TowerRotation skips towers with this tag, so a resting laser holds its angle.
        endOfFrame.Add<TagStopRotation>(tower);
    }
}

}  // namespace hexward
