#include "game/services/EnemyData.h"

#include "engine/data/Bounded.h"

namespace hexward {
namespace {

constexpr int kMaxAmount = 1'000'000'000;
// Slower than this, an enemy takes more than an hour over a cell.
constexpr float kLeastSpeed = 0.0001f;
constexpr float kMaxSpeed = 1000;

// Surplus damage would go round such a chain for ever.
bool LoopsWithoutHealth(const EnemyContainer& container, const EnemyData* enemy) {
    for (std::size_t steps = 0; steps <= kEnumCount<EnemyType>; ++steps) {
        if (!enemy || !enemy->child || enemy->getHealth() > 0) return false;
        enemy = container.Find(*enemy->child);
    }
    return true;
}

void CheckChild(const EnemyContainer& container, const EnemyData& enemy, const Data& authored) {
    if (!enemy.child) return;
    if (!container.Find(*enemy.child)) authored["child"].Fail("Not found enemy " + NameOf(*enemy.child));
    if (LoopsWithoutHealth(container, &enemy)) authored["child"].Fail("the children loop, and none has any health");
}

}  // namespace

void Parse(const Data& data, Offset& offset) {
    data.Read("x", offset.x);
    data.Read("y", offset.y);
}

void Parse(const Data& data, EnemyData& enemy) {
    data.Require("type", enemy.type);
    data.Require("findPath", enemy.findPath);
    ReadWithin(data, "health", enemy.health, 0, kMaxAmount);
    // One that stands still would never be done with, and the level never end.
    enemy.speed = Within<float>(data["speed"], kLeastSpeed, kMaxSpeed);
    if (const auto child = data.Find("child"); child && !child->As<std::string>().empty()) Parse(*child, enemy.child);
    // A negative score would take away experience that the player has saved.
    ReadWithin(data, "score", enemy.score, 0, kMaxAmount);
    data.Read("healthBarOffset", enemy.healthBarOffset);
    data.Read("money", enemy.money);
}

void Parse(const Data& data, EnemyContainer& container) {
    const Data list = data["enemies"];
    container.enemies = Filled<std::vector<EnemyData>>(list);
    container.index = TypeIndex<EnemyType>(container.enemies);
    for (std::size_t i = 0; const Data& authored : list.Items()) {
        const EnemyData& enemy = container.enemies[i++];
        if (container.Find(enemy.type) == &enemy) CheckChild(container, enemy, authored);
    }
}

}  // namespace hexward
