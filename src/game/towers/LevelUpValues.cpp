/*
 * Holds one table for each tower type, and the list through which the controller reaches them. A
 * row pairs a component's field with its values for levels 1, 2 and 3; the first is written when
 * the tower is built, the others when an upgrade's time is up. The component must already be on
 * the tower, since a write looks it up there and does not add it.
 */
#include "game/towers/LevelUpValues.h"

namespace hexward {
namespace {

// At level 1 this leaves the template's value, and at a later level whatever the field holds by
// then.
constexpr auto kKeep = LevelValue::kKeep;

// clang-format off
const TowerLevelUp GunLevelUp{.type = TowerType::GUN, .values = {
    {&ShootComponent::timeToShoot,                      1.5f,   1.0f,   0.5f},
    {&ShootComponent::bulletCount,                      1,      2,      3},
    {&TowerInfo::damage,                                1,      2,      3},
}};

// The explosion has a damage of its own beside the tower's, which is what ShootSystem pledges and
// puts on the bullet. They start equal at 5 and then part: 15 against 10, and 25 against 15.
const TowerLevelUp CannonLevelUp{.type = TowerType::CANNON, .values = {
    {&ShootComponent::timeToShoot,                      1.0f,   0.8f,   0.6f},
    {&ExplosionComponent::radius,                       0.25f,  0.4f,   0.5f},
    {&ExplosionComponent::damage,                       5,      15,     25},
    {&ExplosionComponent::cameraShakeDurationSeconds,   kKeep,  kKeep,  0.1f},
    {&ExplosionComponent::cameraShakeMagnitude,         kKeep,  kKeep,  0.01f},
    {&TowerInfo::damage,                                5,      10,     15},
}};

// While lit, the beam deals roughly damage divided by rayCastDuration: 4 / 0.4 is 10 a second at
// level 1, and 16 / 0.2 is 80 at level 3. Ticks wait for a frame, so the real rate is a little
// lower.
const TowerLevelUp LaserLevelUp{.type = TowerType::LASER, .values = {
    {&LaserComponent::laserDuration,                    2.0f,   4.0f,   8.0f},
    {&LaserComponent::timeToReload,                     1.0f,   0.75f,  0.5f},
    {&LaserComponent::rayCastDuration,                  0.4f,   0.3f,   0.2f},
    {&LaserComponent::laserWidth,                       0.15f,  0.25f,  0.5f},
    {&LaserComponent::offset,                           0.1f,   0.1f,   0.1f},
    {&TowerInfo::damage,                                4,      8,      16},
}, .hasBeam = true};

// There are no burst or reload rows, as this laser does not rest. The rayCastDuration of
// DoubleLaserComponent is the base, from which TowerRotation keeps rewriting the one in
// LaserComponent while there is a target: at level 1, 0.2 falls to 0.02 with a beam on the enemy.
const TowerLevelUp DoubleLaserLevelUp{.type = TowerType::DOUBLE_LASER, .values = {
    {&LaserComponent::rayCastDuration,                  0.2f,   0.1f,   0.05f},
    {&LaserComponent::laserWidth,                       0.15f,  0.25f,  0.5f},
    {&LaserComponent::offset,                           0.1f,   0.1f,   0.1f},
    {&DoubleLaserComponent::speed,                      2.0f,   3.0f,   4.0f},
    {&DoubleLaserComponent::rayCastDuration,            0.2f,   0.1f,   0.05f},
    {&TowerInfo::damage,                                10,     20,     40},
}, .hasBeam = true};

const TowerLevelUp FlameLevelUp{.type = TowerType::FLAME, .values = {
    {&FlameComponent::shootInterval,                    0.0f,   kKeep,  kKeep},
    {&FlameComponent::FireLengthFX,                     0.5f,   0.6f,   0.7f},
    {&FlameComponent::FireParticleCountFX,              64,     kKeep,  kKeep},
    {&FlameComponent::effectTimeMs,                     10000,  kKeep,  kKeep},
    {&FlameComponent::rayCastIntervalTimeMs,            250,    200,    100},
    {&TowerInfo::damage,                                15,     35,     50},
}};

// Per bullet, the damage over time goes from 10 / 2.0, or 5 a second, to 40 / 0.5, or 80. The
// bullet count is not listed, so the template decides it.
const TowerLevelUp SniperLevelUp{.type = TowerType::SNIPER, .values = {
    {&ShootComponent::timeToShoot,                      2.0f,   1.0f,   0.5f},
    {&ShootComponent::gunLength,                        0.32f,  kKeep,  kKeep},
    {&TowerInfo::damage,                                10,     20,     40},
}};

// The spacing shrinks as barrels are added, which keeps the row narrow: 0.125 across for 2
// barrels, then 3 gaps of 0.08 and 4 gaps of 0.06, both 0.24.
const TowerLevelUp MachineGunLevelUp{.type = TowerType::MACHINE_GUN, .values = {
    {&ShootComponent::timeToShoot,                      0.5f,   0.25f,  0.1f},
    {&ShootComponent::gunsOffset,                       0.125f, 0.08f,  0.06f},
    {&MachineGunComponent::gunsCount,                   2,      4,      5},
    {&TowerInfo::damage,                                1,      3,      5},
}};

const TowerLevelUp FreezeLevelUp{.type = TowerType::FREEZE, .values = {
    {&FreezeComponent::shootInterval,                   0.0f,   kKeep,  kKeep},
    {&FreezeComponent::effectLengthMS,                  8000,   kKeep,  kKeep},
    {&FreezeComponent::rayCastIntervalMS,               50,     50,     50},
    {&FreezeComponent::freezeLengthFX,                  1.0f,   1.5f,   2.0f},
    {&FreezeComponent::slowDownSpeed,                   0.5f,   0.25f,  0.2f},
    {&FreezeComponent::slowDownTime,                    1.0f,   1.5f,   2.0f},
    {&FreezeComponent::rayCastCount,                    2,      4,      6},
    {&FreezeComponent::rayCastAngular,                  2.0f,   2.0f,   4.0f},
}};

// The timer is written along with the interval, so an upgrade to level 2 replaces whatever was
// left on it with 0.7.
const TowerLevelUp EnergyLevelUp{.type = TowerType::ENERGY, .values = {
    {&BoltComponent::enemyAttackCount,                  3,      6,      9},
    {&BoltComponent::slowDownTimeMs,                    600,    500,    400},
    {&BoltComponent::shootInterval,                     1.0f,   0.7f,   0.5f},
    {&BoltComponent::timer,                             1.0f,   0.7f,   0.5f},
    {&TowerInfo::damage,                                10,     20,     40},
}};

const TowerLevelUp ImpulseGunLevelUp{.type = TowerType::IMPULSE_GUN, .values = {
    {&ImpulseComponent::shootTime,                      2.0f,   1.0f,   0.5f},
    {&ImpulseComponent::bubbleAreaParticleCount,        kKeep,  32,     32},
    {&ImpulseComponent::areaRadius,                     1.5f,   1.75f,  2.0f},
    {&TowerInfo::damage,                                5,      10,     20},
}};

// Rules are matched to towers by this type, and the variable's name plays no part.
const TowerLevelUp WarmHoleLevelUp{.type = TowerType::GRAVITIES, .values = {
    {&ShootComponent::timeToShoot,                      8.0f,   7.0f,   6.0f},
    {&WormHoleEffectComponent::size,                    0.5f,   1.0f,   1.5f},
    {&WormHoleEffectComponent::particleTime,            1.0f,   kKeep,  kKeep},
    {&WormHoleEffectComponent::wormHoleTime,            2.0f,   3.0f,   4.5f},
    {&WormHoleEffectComponent::wormHoleDelay,           0.3f,   kKeep,  kKeep},
}};
// clang-format on

constexpr std::array kAllRules{&GunLevelUp,    &CannonLevelUp,     &LaserLevelUp,      &DoubleLaserLevelUp,
                               &FlameLevelUp,  &SniperLevelUp,     &MachineGunLevelUp, &FreezeLevelUp,
                               &EnergyLevelUp, &ImpulseGunLevelUp, &WarmHoleLevelUp};

}  // namespace

// A table takes effect only if it is in this list. The subscriptions keep pointers to the rules,
// so these have to be objects that last as long as the program.
std::span<const TowerLevelUp* const> AllLevelUpRules() {
    return kAllRules;
}

}  // namespace hexward
