// The state of every enemy, tower and bullet. Times are seconds and lengths world units, unless a name says otherwise.
#pragma once

#include "engine/ecs/Entity.h"
#include "game/model/Enums.h"

namespace hexward {

// Enemies

struct EnemyInfo {
    int maxHealth = 0;
    int health = 0;
    // Landed, or pledged by bullets still in flight. What exceeds the health carries over into a child.
    int damageReceived = 0;
    float speed = 0;
    EnemyType enemyType{};
    FindPath findPath{};
    // Into the end tiles and the cost maps.
    int endPortalIndex = 0;
};

// Every walking enemy has one.
struct EnemyComponent {
    Vec3 startWordPosition{0};
    Vec3 endWordPosition{0};
    Vec3 startCellPosition{0};
    Vec3 endCellPosition{0};
};

// A child keeps the identifier of the enemy that it replaces.
struct EnemyIDComponent {
    unsigned enemyID = 0;
};

struct PathFollow {
    // The centre of the hexagon that the enemy is walking to.
    Vec3 point{0};
    // It stands there, and needs the next one.
    bool end = false;
};

// On an enemy while it is slowed.
struct EnemySlowDownComponent {
    float timer = 0;
    float realSpeed = 0;
    float slowDownTime = 0;
};

// On an enemy while a wormhole holds it.
struct WormHolePullComponent {
    Entity entity;
};

// On the bar, which is an entity of its own.
struct EnemyHealthBarComponent {
    Entity enemy;
    int healthWhenCreated = 0;
    float offsetX = 0;
    float offsetY = 0;
};

// Towers

struct TowerInfo {
    TowerType towerType{};
    int level = 0;
    // All that was paid for it. A sale refunds a share of this.
    int moneyValue = 0;
    int damage = 0;
};

struct TowerStatisticComponent {
    int totalDamage = 0;
};

struct EnemyFollow {
    // The target, or the null entity.
    Entity entity;
    EnemySearchType searchType{};
    bool isRotatedToEnemy = false;
};

// The towers that fire bullets.
struct ShootComponent {
    float timeToShoot = 0;
    // From the centre to the muzzle.
    float gunLength = 0;
    // Between the bullets of one volley.
    float gunsOffset = 0;
    // How long the tower holds still after a shot.
    float waitAfterShot = 0;
    int bulletCount = 0;
    BulletType bulletType{};
    float shootTimer = 0;
    float waitAfterShotTimer = 0;
};

struct MachineGunComponent {
    int gunsCount = 0;
    int firingGun = 0;
};

// The blast of a cannon's shells.
struct ExplosionComponent {
    float radius = 0;
    int damage = 0;
    float cameraShakeDurationSeconds = 0;
    float cameraShakeMagnitude = 0;
};

// The wormholes that a tower's bullets open.
struct WormHoleEffectComponent {
    float size = 0;
    float particleTime = 0;
    float wormHoleTime = 0;
    float wormHoleDelay = 0;
};

struct LaserComponent {
    bool isLaserActive = false;
    float laserDuration = 0;
    float laserTimer = 0;
    float timeToReload = 0;
    float reloadTimer = 0;
    // Between two damage ticks.
    float rayCastDuration = 0;
    float rayCastTimer = 0;
    float laserWidth = 0;
    // From the centre to where the beam is drawn from.
    float offset = 0;
};

struct DoubleLaserComponent {
    // In radians a second.
    float speed = 0;
    // Between two damage ticks while neither beam is near the target.
    float rayCastDuration = 0;
};

struct FlameComponent {
    float timer = 0;
    float shootInterval = 0;
    float FireLengthFX = 0;
    int FireParticleCountFX = 0;
    int effectTimeMs = 0;
    int rayCastIntervalTimeMs = 0;
    bool isBlue = false;
};

struct FreezeComponent {
    float timer = 0;
    float shootInterval = 0;
    int effectLengthMS = 0;
    int rayCastIntervalMS = 0;
    float freezeLengthFX = 0;
    // A factor on the enemy's catalogue speed.
    float slowDownSpeed = 0;
    float slowDownTime = 0;
    // Side rays, cast in pairs.
    int rayCastCount = 0;
    // Degrees between neighbouring rays.
    float rayCastAngular = 0;
};

struct BoltComponent {
    // The tower fires only with more contacts than this in its zone.
    int activeBolts = 0;
    // How many enemies it can hold at once.
    int enemyAttackCount = 0;
    // How long it holds each.
    int slowDownTimeMs = 0;
    float shootInterval = 0;
    float timer = 0;
};

struct ImpulseComponent {
    float timer = 0;
    float shootTime = 0;
    int bubbleAreaParticleCount = 0;
    float areaRadius = 0;
};

// Bullets and the rest

// A bullet that homes on one enemy, and passes through all others.
struct FollowBullet {
    Entity enemy;
    float speed = 0;
    int damage = 0;
    BulletType bulletType{};
    Entity tower;
};

// A bullet that flies straight.
struct Bullet {
    LocalTransform towerPos;
    Vec3 direction{0};
    float speed = 0;
    BulletType bulletType{};
};

// On a wormhole bullet.
struct BulletTowerConnection {
    Entity tower;
};

// On an open wormhole.
struct WormHoleComponent {
    float radius = 0;
};

// On a template holder.
struct PrefabComponent {
    Entity Value;
    PrefabType type{};
};

}  // namespace hexward
