// How a weapon takes health from an enemy, and how much of that its tower is credited with.
#pragma once

#include "game/model/Records.h"

#include <span>

namespace hexward {

class World;

// The damage that has landed or is in flight will kill it, so no more shots are spent on it.
inline bool IsDoomed(const EnemyInfo& enemy) {
    return enemy.damageReceived >= enemy.maxHealth;
}

// What a hit counts for in the statistics: nothing beyond the health that was left.
int DamageShare(int health, int damage);

// Takes the damage at once and tags the enemy as hit. Returns the hit's share; what is not an enemy is left alone.
int HitEnemy(World& world, Entity enemy, int damage);

// Adds to the tower's statistic, and returns the record that announces it. The tower must exist.
TowerDealtDamageDTO CreditTower(World& world, Entity tower, int dealt);

// The closing step of a cast: credits the sum of its shares and announces it, even when that is 0. A tower that is
// gone gets neither.
void CloseCast(World& world, Entity tower, int dealt);

// A whole cast: hits every enemy among `hits`, then closes.
void HitAll(World& world, Entity tower, std::span<const Entity> hits, int damage);

}  // namespace hexward
