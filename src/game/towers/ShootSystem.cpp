/*
 * Fires loaded towers at their targets and reloads them. A shot passes through the aim check, the
 * pledge of its damage, the volley and the reload, in that order. New bullets and tag changes are
 * queued in the command buffer and played back once the loop over the towers has ended, while the
 * pledge is written to the enemy at once, for the next tower in the loop to see.
 */
#include "game/towers/ShootSystem.h"

#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Scenes.h"
#include "game/model/GameEvents.h"
#include "game/model/Tags.h"
#include "game/services/LoadPrefabSystem.h"
#include "game/services/MathTools.h"
#include "game/towers/HitRule.h"
#include "game/towers/TowerRotation.h"

#include <glm/ext/quaternion_geometric.hpp>

#include <algorithm>

namespace hexward {
namespace {

// For the dot product of two rotations: about a sixth of a degree.
constexpr float kAimedAbove = 0.999999f;

// The frame's length in milliseconds stands in for a dice roll.
MachineGunComponent WithNextBarrel(MachineGunComponent barrels) {
    // A frame of 0.0166 seconds adds 16 to the last barrel's index: from barrel 1 of 5, that is 17
    // % 5, or barrel 2. The lower limit of 1 avoids a division by zero.
    const int roll = SaturatingAdd(TruncateToInt(Clock::Get().DeltaTime() * 1000), barrels.firingGun);
    barrels.firingGun = roll % std::max(barrels.gunsCount, 1);
    return barrels;
}

}  // namespace

ShootSystem::ShootSystem() {
    Scenes::Get().sceneLoaded.Subscribe(*this, [](const std::string&) { OnLoadScene(); });
}

void ShootSystem::OnLoadScene() {
    World& world = World::Get();
    for (const Entity bullet : world.Query<Bullet>().Entities()) world.Destroy(bullet);
    for (const Entity bullet : world.Query<FollowBullet>().Entities()) world.Destroy(bullet);
}

bool ShootSystem::IsTowerLookingAtEnemy(Quat rotation, Vec3 towerPosition, Vec3 enemyPosition) {
    const std::optional<Quat> facing = TowerRotation::Facing(towerPosition, enemyPosition);
    // A tower on the very spot of its enemy has no facing, and counts as not aimed.
    return facing && glm::dot(*facing, rotation) > kAimedAbove;
}

Vec3 ShootSystem::GetBulletPositionInMultishot(Vec3 middle, Vec3 towerPosition, int index, int count, float spacing) {
    // Centres the row: 3 points at spacing 0.1 get -0.1, 0 and 0.1, and 2 points get -0.05 and
    // 0.05.
    const float offset = spacing * (static_cast<float>(index) - (static_cast<float>(count) - 1) / 2);
    const Vec2 facing{middle - towerPosition};
    // Dividing by the larger coordinate keeps the slope within 1, and so the point precise at every angle.
    Vec2 across{1, 0};
    // Both forms are at right angles to the facing: (3, 4) gives (1, -0.75), and 3 * 1 - 4 * 0.75
    // is 0. A facing of zero length keeps the default.
    if (std::abs(facing.x) > std::abs(facing.y)) {
        across = {-facing.y / facing.x, 1};
    } else if (facing.y != 0) {
        across = {1, -facing.x / facing.y};
    }
    return {Vec2{middle} + across * offset, towerPosition.z};
}

void ShootSystem::Update(World& world, float dt) {
    dealt.clear();
    const auto shooters = world.Query<ShootComponent, EnemyFollow>()
                              .With<TagShooter, LocalTransform, TowerInfo, TowerStatisticComponent>()
                              .Without<TagUpgrade>();
    for (auto [tower, gun, follow] : shooters) {
        // The exact comparison works because the countdown below is clamped at 0.
        if (gun.shootTimer == 0) TryToFire(world, tower, follow.entity);
    }
    commands.Playback(world);

    // Towers being upgraded are included, so they reload while they cannot fire.
    for (auto [tower, gun] : world.Query<ShootComponent>().With<TagShooter>()) {
        gun.shootTimer = std::max(0.0f, gun.shootTimer - dt);
    }
    for (const TowerDealtDamageDTO& record : dealt) GameEvents::towerTotalDealtDamage.Publish(record);
}

void ShootSystem::TryToFire(World& world, Entity tower, Entity target) {
    const auto* targetTransform = world.Find<LocalTransform>(target);
    if (!targetTransform) return;

    // Whatever held the tower still, it may turn now that it is loaded.
    commands.Remove<TagStopRotation>(tower);
    const LocalTransform& transform = world.Get<LocalTransform>(tower);
    if (!IsTowerLookingAtEnemy(transform.rotation, transform.position, targetTransform->position)) return;

    // A target without EnemyInfo is still shot at, but nothing is pledged or credited.
    if (EnemyInfo* enemy = world.Find<EnemyInfo>(target)) {
        if (IsDoomed(*enemy)) return;
        Pledge(world, tower, *enemy, world.Get<ShootComponent>(tower).bulletCount);
    }
    FireVolley(world, tower, target);
    // The component is looked up again after the volley, as listeners to the muzzle flash may have
    // created entities.
    StartReload(tower, world.Get<ShootComponent>(tower));
}

void ShootSystem::Pledge(World& world, Entity tower, EnemyInfo& enemy, int bulletCount) {
    // Covers the whole volley before any bullet lands: damage 3 with 3 bullets pledges 9.
    const int pledge = SaturatingMultiply(world.Get<TowerInfo>(tower).damage, bulletCount);
    dealt.push_back(CreditTower(world, tower, DamageShare(enemy.health, pledge)));
    enemy.damageReceived = SaturatingAdd(enemy.damageReceived, pledge);
}

void ShootSystem::FireVolley(World& world, Entity tower, Entity target) {
    // Copies, as whoever hears of a muzzle flash may create entities.
    const ShootComponent gun = world.Get<ShootComponent>(tower);
    const LocalTransform transform = world.Get<LocalTransform>(tower);
    const TowerInfo info = world.Get<TowerInfo>(tower);
    if (gun.bulletCount <= 0) return;

    std::optional<MachineGunComponent> barrels;
    if (const auto* machineGun = world.Find<MachineGunComponent>(tower)) {
        barrels = WithNextBarrel(*machineGun);
        // The stored barrel changes only at playback, so the volley below reads the local copy.
        commands.Add(tower, *barrels);
    }

    const Entity source = LoadPrefabSystem::GetPrefab(gun.bulletType);
    FollowBullet flight = world.Get<FollowBullet>(source);
    flight.enemy = target;
    flight.damage = info.damage;
    flight.tower = tower;

    const float angle = MathTools::GetAngleFromQuaternion(transform.rotation);
    const Vec3 muzzle = MathTools::GetRelativeVector(transform.position, angle, gun.gunLength);
    const int count = barrels ? barrels->gunsCount : gun.bulletCount;
    for (int i = 0; i < gun.bulletCount; ++i) {
        // A machine gun sends the whole volley from one barrel, while other towers spread theirs
        // along the row.
        const int index = barrels ? barrels->firingGun : i;
        const Vec3 position = GetBulletPositionInMultishot(muzzle, transform.position, index, count, gun.gunsOffset);
        CreateBullet(source, flight, gun.bulletType, position);
        GameEffectsEvents::muzzle.Publish({tower, info, transform, position});
    }
}

void ShootSystem::CreateBullet(Entity source, FollowBullet flight, BulletType type, Vec3 position) {
    // Runs at playback, after FireVolley has returned, so it captures copies.
    commands.Instantiate(source, [flight, type, position](World& world, Entity bullet) {
        if (type == BulletType::WORMHOLE) world.Add(bullet, BulletTowerConnection{flight.tower});
        world.Add(bullet, flight);
        world.Add(bullet, LocalTransform{position});
    });
}

void ShootSystem::StartReload(Entity tower, ShootComponent& gun) {
    gun.shootTimer = gun.timeToShoot;
    if (gun.waitAfterShot <= 0) return;
    gun.waitAfterShotTimer = gun.waitAfterShot;
    commands.Add<TagWaitAfterShot>(tower);
    // Queued after the removal in TryToFire, so the tower ends the frame held still.
    commands.Add<TagStopRotation>(tower);
}

}  // namespace hexward
