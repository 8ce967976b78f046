#include "game/enemies/EnemyDeath.h"

#include "engine/core/Numbers.h"
#include "engine/ecs/CommandBuffer.h"
#include "game/enemies/EnemySpawner.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "game/model/Tags.h"
#include "game/services/EnemyService.h"

#include <algorithm>

namespace hexward {
namespace {

// Spends the damage down the chain of children. Each type that it reaches pays, and the first that it does not
// exhaust takes the dead enemy's place.
void Settle(const HitEntityDTO& dead) {
    const EnemyData* data = &EnemyService::GetEnemy(dead.enemyType);
    int reward = data->getMoney();
    int power = 1;
    int rest = dead.damageReceived;
    while (rest >= data->getHealth() && data->hasChildren()) {
        rest -= data->getHealth();
        data = &EnemyService::GetEnemy(data->getChildrenType());
        reward = SaturatingAdd(reward, data->getMoney());
        power = SaturatingAdd(power, 1);
    }
    if (data->getHealth() > rest) {
        EnemySpawner::Instance->SpawnEnemy(data->getEnemyType(), dead.position, std::max(rest, 0), dead.id);
    }
    GameEvents::addMoney.Publish(reward);
    GameEffectsEvents::destroyEnemy.Publish({dead.enemyType, dead.position, power});
}

}  // namespace

EnemyDeath::EnemyDeath() {
    GameEvents::isGameLoaded.WhereEquals(true).Subscribe(*this, [this](bool) { endPortals = Game::endTiles; });
}

void EnemyDeath::Update(World& world, float) {
    Collect(world);
    for (const DestroyEnemyDTO& kill : enemyDestroyed) GameEvents::destroyEnemy.Publish(kill);
    for (const HitEntityDTO& dead : hitEnemies) Settle(dead);
    for (const Vec3 position : enemyFinishMap) GameEvents::enemyFinishMap.Publish(position);
}

void EnemyDeath::Collect(World& world) {
    enemyDestroyed.clear();
    hitEnemies.clear();
    enemyFinishMap.clear();
    CommandBuffer& endOfFrame = EndSimulationCommandBuffer::Get();
    for (auto [enemy, info, transform] : world.Query<EnemyInfo, LocalTransform>()) {
        // Each enemy is counted once, so one that dies on the portal is a kill and costs no life.
        if (info.health <= 0 && world.Has<TagEnemy, EnemyIDComponent>(enemy)) {
            const unsigned id = world.Get<EnemyIDComponent>(enemy).enemyID;
            enemyDestroyed.push_back({enemy, info, transform.position});
            hitEnemies.push_back({transform.position, info.enemyType, enemy, id, info.damageReceived});
            endOfFrame.Destroy(enemy);
        } else if (IsOnEndPortal(transform.position)) {
            enemyFinishMap.push_back(transform.position);
            endOfFrame.Destroy(enemy);
        }
    }
}

// Exact comparison is enough: a step that reaches a hexagon's centre lands right on it.
bool EnemyDeath::IsOnEndPortal(Vec3 position) const {
    return std::ranges::any_of(
        endPortals, [&](const TileBasePosition& portal) { return Vec2{portal.WordPosition} == Vec2{position}; });
}

}  // namespace hexward
