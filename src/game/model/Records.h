// The plain values that travel through the event hub and between the systems.
#pragma once

#include "engine/core/Array2D.h"
#include "game/model/Components.h"

#include <vector>

namespace hexward {

// The board

// One cell of a cost map, or one portal. A cost is a count of steps, or -1 where the flood does not reach.
struct TileBasePosition {
    Vec3 WordPosition{0};
    Vec3 CellPosition{0};
    // It can be walked on.
    bool empty = false;
    int endCost = 0;
    int startCost = 0;
};

using CostMap = Array2D<TileBasePosition>;
// One for each end portal, in the order of Game::endTiles.
using CostMaps = std::vector<CostMap>;

struct WaveDTO {
    // Counted from 1. A free time has the number of the wave before it.
    int actualWave = 0;
    int allWaves = 0;
    float durationSeconds = 0;
    bool isFreeTime = false;
};

// The value of an event without data.
struct Empty {
    static const Empty _;
};
inline constexpr Empty Empty::_{};

// Towers

// A request to build.
struct Tower {
    TowerType towerType{};
    Vec3 position{0};

    static Tower Empty() { return {}; }
};

struct SelectedTower {
    Entity entity;
    TowerInfo info;
    bool isSelected = false;
};

struct TowerUpgrade {
    Entity entity;
    TowerType towerType{};
    // The level that the upgrade started from, in its completion too.
    int level = 0;
    LevelUpState state{};
};

struct ChangeZoneDTO {
    Entity tower;
    float radius = 0;
};

struct DeleteTowerDTO {
    Entity entity;
    TowerType towerType{};
};

struct TowerDealtDamageDTO {
    Entity tower;
    TowerInfo towerInfo;
    // This tower's total, this hit included.
    int totalDamage = 0;
    int damage = 0;
};

struct TowerUnlockLevel {
    TowerType type{};
    int level = 0;
};

struct BulletCollisionDTO {
    Entity bullet;
    Entity tower;
    EnemyInfo enemyInfo;
};

// Enemies

struct DestroyEnemyDTO {
    Entity enemy;
    EnemyInfo enemyInfo;
    Vec3 enemyPosition{0};
};

// What the rewards and the child of a dead enemy are worked out from.
struct HitEntityDTO {
    Vec3 position{0};
    EnemyType enemyType{};
    Entity enemy;
    unsigned id = 0;
    int damageReceived = 0;
};

// Effects

struct FXEffect {
    EffectType effectType{};
    Vec3 position{0};
    // How far an explosion hurts, so that it can be drawn that large.
    float radius = 0;
};

struct MuzzleDTO {
    Entity tower;
    TowerInfo towerInfo;
    LocalTransform towerTransform;
    Vec3 bulletSpawnPosition{0};
};

struct HitEnemyEffectDTO {
    EnemyInfo enemy;
    LocalTransform transform;
};

struct DestroyEnemyEffectDTO {
    EnemyType enemyType{};
    Vec3 position{0};
    // How many enemy types the killing damage passed through.
    int power = 0;
};

// One beam. With only `tower` set, it switches that tower's beams off.
struct LaserEffect {
    Vec3 towerPosition{0};
    // The far end of the beam, wherever the enemy is.
    Vec3 enemy{0};
    bool isLaserActive = false;
    Entity tower;
    bool front = false;
    float laserWidth = 0;
    float offset = 0;
};

// A flame, frost or energy tower fires.
struct BaseEffectDTO {
    Vec3 towerPosition{0};
    Entity tower;
};

struct ImpulseEffect {
    Vec3 towerPosition{0};
    Entity tower;
};

struct WormHoleEffectDTO {
    Vec3 bulletPosition{0};
    Entity tower;
};

struct BulletExplosionEffect {
    Entity bullet;
    Entity tower;
    EnemyInfo enemyInfo;
};

struct CameraShake {
    float durationSeconds = 0;
    float magnitude = 0;
};

}  // namespace hexward
