/*
 * Answers questions about tower types from one shared catalogue, which `Initialize` replaces for a
 * level and `gameData` fills with the default on first use. Upgrades sit in a list whose first
 * entry leads from level 1 to level 2. Price and duration are therefore looked up by the level
 * being left, zone and sprite by the level reached.
 */
#include "game/services/TowerService.h"

#include "engine/core/AppStatic.h"
#include "engine/data/Data.h"
#include "game/model/Game.h"
#include "game/model/ScriptableLevel.h"

#include <algorithm>

namespace hexward {
namespace {

std::optional<GameData>& catalogue = AppStatic();

GameData Load(const std::optional<Data>& namedBy) {
    return ReadCatalogue<GameData>(namedBy, TowerService::DefaultConfigFile);
}

// With two entries, level 2 gives the second one, which leads to level 3, and level 3 gives null.
const Level* UpgradeFrom(const TowersData& tower, int level) {
    return level >= 1 && level <= std::ssize(tower.level) ? &tower.level[level - 1] : nullptr;
}

// No upgrade leads to level 1. Testing before subtracting also keeps the lowest int from
// overflowing.
const Level* UpgradeTo(const TowersData& tower, int level) {
    return level >= 2 ? UpgradeFrom(tower, level - 1) : nullptr;
}

}  // namespace

void TowerService::Initialize() {
    // A load that throws leaves the previous catalogue in place, as the assignment comes after it.
    catalogue = Load(Game::levelDTO ? Game::levelDTO->towersConfig : std::nullopt);
}

const GameData& TowerService::gameData() {
    if (!catalogue) catalogue = Load(std::nullopt);
    return *catalogue;
}

const TowersData& TowerService::GetTower(TowerType type) {
    const TowersData* tower = gameData().Find(type);
    if (!tower) throw std::runtime_error("Not found tower " + NameOf(type));
    return *tower;
}

int TowerService::MaxLevel(TowerType type) {
    // Level 1 is the record itself, hence the 1 added: two upgrades make 3 levels.
    return static_cast<int>(GetTower(type).level.size()) + 1;
}

int TowerService::TopLevel(TowerType type) {
    return std::min(MaxLevel(type), kTopLevel);
}

float TowerService::GetTowerZone(TowerType type, int level) {
    const TowersData& tower = GetTower(type);
    if (level < 2) return tower.zoneRadius;
    const Level* upgrade = UpgradeTo(tower, level);
    return upgrade ? upgrade->zoneRadius : -1;
}

const std::string& TowerService::GetLevelSprite(TowerType type, int level) {
    const Level* upgrade = UpgradeTo(GetTower(type), level);
    if (!upgrade) throw std::runtime_error("Not found sprite for tower " + NameOf(type));
    return upgrade->sprite;
}

int TowerService::GetLevelPrice(TowerType type, int level) {
    const Level* upgrade = UpgradeFrom(GetTower(type), level);
    return upgrade ? upgrade->price : -1;
}

int TowerService::GetLevelDurationMs(TowerType type, int level) {
    const Level* upgrade = UpgradeFrom(GetTower(type), level);
    return upgrade ? upgrade->durationMs : -1;
}

int TowerService::getDeletePercent(TowerType type) {
    const TowersData* tower = gameData().Find(type);
    return tower ? tower->deletePricePercent : -1;
}

}  // namespace hexward
