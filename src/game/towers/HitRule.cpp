/*
 * Separates the damage an enemy takes from the damage its tower is credited with. `HitAll` adds up
 * the shares that `HitEnemy` returns and hands the sum to `CloseCast`, which credits the tower
 * once for the cast.
 */
#include "game/towers/HitRule.h"

#include "engine/core/Numbers.h"
#include "engine/ecs/World.h"
#include "game/model/GameEvents.h"
#include "game/model/Tags.h"

#include <algorithm>

namespace hexward {

int DamageShare(int health, int damage) {
    // Health already below 0 gives 0, so further hits on that enemy earn nothing.
    return std::max(0, std::min(health, damage));
}

int HitEnemy(World& world, Entity enemy, int damage) {
    EnemyInfo* info = world.Find<EnemyInfo>(enemy);
    if (!info) return 0;
    // Taken before the health drops: a hit of 50 on 30 health returns 30, leaves -20 and raises
    // `damageReceived` by 50.
    const int share = DamageShare(info->health, damage);
    info->health = SaturatingSubtract(info->health, damage);
    info->damageReceived = SaturatingAdd(info->damageReceived, damage);
    world.Add<TagDamage>(enemy);
    return share;
}

TowerDealtDamageDTO CreditTower(World& world, Entity tower, int dealt) {
    int& total = world.Get<TowerStatisticComponent>(tower).totalDamage;
    total = SaturatingAdd(total, dealt);
    return {tower, world.Get<TowerInfo>(tower), total, dealt};
}

void CloseCast(World& world, Entity tower, int dealt) {
    if (world.Exists(tower)) GameEvents::towerTotalDealtDamage.Publish(CreditTower(world, tower, dealt));
}

void HitAll(World& world, Entity tower, std::span<const Entity> hits, int damage) {
    int dealt = 0;
    for (const Entity hit : hits) dealt = SaturatingAdd(dealt, HitEnemy(world, hit, damage));
    CloseCast(world, tower, dealt);
}

}  // namespace hexward
