/*
 * Each system collects the shots that are due while it walks its towers, and publishes them after
 * the walk. A shot is due when the weapon's timer has run down to 0 and there is something to fire
 * at. Flame, frost and bolt share `TryToFire`, which asks for a contact in the zone, whereas the
 * impulse asks for a followed target and runs its own countdown.
 */
#include "game/towers/FiringTriggers.h"

#include "engine/ecs/World.h"
#include "engine/physics/Bodies.h"
#include "game/model/GameEvents.h"
#include "game/model/Tags.h"

namespace hexward {
namespace {

// The time spent waiting below 0 is not carried over, so a tower never catches up on shots.
template <class Weapon>
bool TryToFire(Weapon& weapon, const TriggerContacts& zone) {
    if (weapon.timer > 0 || zone.list.empty()) return false;
    weapon.timer = weapon.shootInterval;
    return true;
}

// Only once every tower has been visited: the controllers change the entities at once.
template <class Shot>
void PublishAll(const std::vector<Shot>& shots, Subject<Shot>& subject) {
    for (const Shot& shot : shots) subject.Publish(shot);
}

template <class Weapon>
void TriggerBursts(World& world, float dt, std::vector<BaseEffectDTO>& shots, Subject<BaseEffectDTO>& subject) {
    shots.clear();
    const auto towers = world.Query<Weapon, EnemyFollow, TriggerContacts, LocalTransform>();
    for (auto [tower, weapon, follow, zone, transform] : towers.template Without<TagStopShoot>()) {
        // The aim is tested first because `TryToFire` restarts the timer when it succeeds.
        if (follow.isRotatedToEnemy && TryToFire(weapon, zone)) shots.push_back({transform.position, tower});
    }
    // Towers that fired lose this step too: with an interval of 1 and steps of 0.25 the timer ends
    // at 0.75, and the next shot can come four updates later.
    for (auto [tower, weapon] : world.Query<Weapon>().template Without<TagStopShoot>()) weapon.timer -= dt;
    PublishAll(shots, subject);
}

}  // namespace

void FlameSystem::Update(World& world, float dt) {
    TriggerBursts<FlameComponent>(world, dt, shots, GameEffectsEvents::flame);
}

void FreezeSystem::Update(World& world, float dt) {
    TriggerBursts<FreezeComponent>(world, dt, shots, GameEffectsEvents::freeze);
}

void BoltSystem::Update(World& world, float dt) {
    shots.clear();
    const auto towers = world.Query<BoltComponent, TriggerContacts, LocalTransform>();
    for (auto [tower, bolt, zone, transform] : towers.Without<TagUpgrade>()) {
        // With 2 bolts active it takes a third contact in the zone to fire again.
        const bool crowded = std::ssize(zone.list) > bolt.activeBolts;
        if (crowded && TryToFire(bolt, zone)) shots.push_back({transform.position, tower});
    }
    // Unlike firing, the countdown goes on during an upgrade.
    for (auto [tower, bolt] : world.Query<BoltComponent>()) bolt.timer -= dt;
    PublishAll(shots, GameEffectsEvents::bolt);
}

void ImpulseSystem::Update(World& world, float dt) {
    shots.clear();
    const auto towers = world.Query<ImpulseComponent, EnemyFollow, LocalTransform>().With<TagTowerImpulse>();
    for (auto [tower, impulse, follow, transform] : towers.Without<TagUpgrade>()) {
        if (impulse.timer <= 0 && follow.entity) {
            shots.push_back({transform.position, tower});
            impulse.timer = impulse.shootTime;
        } else {
            // Skipped on the update that fires, so the full `shootTime` is still ahead afterwards.
            impulse.timer -= dt;
        }
    }
    PublishAll(shots, GameEffectsEvents::impulse);
}

}  // namespace hexward
