// The game's enumerations. Assets and preference keys use the names, so renaming a value breaks stored data.
#pragma once

#include "engine/core/EnumNames.h"

namespace hexward {

// The player data stores these by number: never reorder them.
enum class TowerType {
    GUN,
    CANNON,
    LASER,
    DOUBLE_LASER,
    SNIPER,
    FLAME,
    MACHINE_GUN,
    FREEZE,
    ENERGY,
    GRAVITIES,
    IMPULSE_GUN
};
constexpr auto EnumNames(TowerType) {
    return Names("GUN", "CANNON", "LASER", "DOUBLE_LASER", "SNIPER", "FLAME", "MACHINE_GUN", "FREEZE", "ENERGY",
                 "GRAVITIES", "IMPULSE_GUN");
}

// Targeting counts a later type as a stronger enemy.
enum class EnemyType {
    TRIANGLE,
    SQUARE,
    PENTAGON,
    HEXAGON,
    HEPTAGON,
    PENTAGRAM,
    HEXAGRAM,
    HEPTAGRAM,
    CHAOSTAR,
    CELESTICAL_STAR
};
constexpr auto EnumNames(EnemyType) {
    return Names("TRIANGLE", "SQUARE", "PENTAGON", "HEXAGON", "HEPTAGON", "PENTAGRAM", "HEXAGRAM", "HEPTAGRAM",
                 "CHAOSTAR", "CELESTICAL_STAR");
}

enum class BulletType {
    BULLET,
    FOLLOW_BULLET,
    EXPLOSION_BULLET,
    WORMHOLE,
    BUBBLE_BULLET,
    FIRE_BULLET,
    GREEN_TRAIL_BULLET,
    ENERGY_BULLET
};
constexpr auto EnumNames(BulletType) {
    return Names("BULLET", "FOLLOW_BULLET", "EXPLOSION_BULLET", "WORMHOLE", "BUBBLE_BULLET", "FIRE_BULLET",
                 "GREEN_TRAIL_BULLET", "ENERGY_BULLET");
}

// The key of the template registry: every enemy, tower and bullet type by the same name, and the heal tile.
enum class PrefabType {
    TRIANGLE,
    SQUARE,
    PENTAGON,
    HEXAGON,
    HEPTAGON,
    PENTAGRAM,
    HEXAGRAM,
    HEPTAGRAM,
    CHAOSTAR,
    CELESTICAL_STAR,
    GUN,
    CANNON,
    LASER,
    DOUBLE_LASER,
    SNIPER,
    FLAME,
    MACHINE_GUN,
    FREEZE,
    ENERGY,
    GRAVITIES,
    IMPULSE_GUN,
    BULLET,
    FOLLOW_BULLET,
    EXPLOSION_BULLET,
    WORMHOLE,
    BUBBLE_BULLET,
    FIRE_BULLET,
    GREEN_TRAIL_BULLET,
    TILE,
    ENERGY_BULLET
};
constexpr auto EnumNames(PrefabType) {
    return Names("TRIANGLE", "SQUARE", "PENTAGON", "HEXAGON", "HEPTAGON", "PENTAGRAM", "HEXAGRAM", "HEPTAGRAM",
                 "CHAOSTAR", "CELESTICAL_STAR", "GUN", "CANNON", "LASER", "DOUBLE_LASER", "SNIPER", "FLAME",
                 "MACHINE_GUN", "FREEZE", "ENERGY", "GRAVITIES", "IMPULSE_GUN", "BULLET", "FOLLOW_BULLET",
                 "EXPLOSION_BULLET", "WORMHOLE", "BUBBLE_BULLET", "FIRE_BULLET", "GREEN_TRAIL_BULLET", "TILE",
                 "ENERGY_BULLET");
}

// How an enemy chooses its next hexagon.
enum class FindPath { SHORTEST, ROUNDED, RANDOM };
constexpr auto EnumNames(FindPath) {
    return Names("SHORTEST", "ROUNDED", "RANDOM");
}

// How a tower chooses a new target.
enum class EnemySearchType { Random, BiggestID, SmallestID, Strongest, Weakest, Fastest };
constexpr auto EnumNames(EnemySearchType) {
    return Names("Random", "BiggestID", "SmallestID", "Strongest", "Weakest", "Fastest");
}

enum class TileType { BACKGROUND, WALK, PORTAL_START, PORTAL_END, SPEED, HEALTH };

enum class LevelUpState { START, COMPLEAT };

enum class EffectType { HIT_ENEMY_ELECTRIC_EXPLOSION, HEALTH_ENEMY_TITLE_HEALTH };

// A setting's name is its preference key.
enum class GameSetting { FPS, MONEY_POSITION, MESH_DEFORM, MUTE };
constexpr auto EnumNames(GameSetting) {
    return Names("FPS", "MONEY_POSITION", "MESH_DEFORM", "MUTE");
}

enum class MoneyPosition { LEFT, CENTER, RIGHT };

}  // namespace hexward
