#include "game/services/EnemyData.h"

#include "engine/data/Bounded.h"

namespace hexward {
namespace {

constexpr int kMaxAmount = 1'000'000'000;
constexpr float kMaxSpeed = 1000;
// Only the first record of a type counts: more than this many is no catalogue that anyone meant, and would be slow to
// read.
constexpr std::size_t kMaxRecords = 100;

// Each kill of such a chain would bring on another enemy, so that no wave could ever be cleared.
bool Loops(const EnemyContainer& container, const EnemyData* enemy) {
    for (std::size_t steps = 0; steps <= kEnumCount<EnemyType>; ++steps) {
        if (!enemy || !enemy->child) return false;
        enemy = container.Find(*enemy->child);
    }
    return true;
}

void CheckChild(const EnemyContainer& container, const EnemyData& enemy, const Data& authored) {
    if (!enemy.child) return;
    if (!container.Find(*enemy.child)) authored["child"].Fail("Not found enemy " + NameOf(*enemy.child));
    if (Loops(container, &enemy)) authored["child"].Fail("the children come round in a circle, for ever");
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
    // One of speed 0 stands where it is and can still be shot; one walking backwards would leave the board.
    ReadWithin(data, "speed", enemy.speed, 0, kMaxSpeed);
    if (const auto child = data.Find("child"); child && !child->As<std::string>().empty()) Parse(*child, enemy.child);
    // A negative score would take away experience that the player has saved.
    ReadWithin(data, "score", enemy.score, 0, kMaxAmount);
    data.Read("healthBarOffset", enemy.healthBarOffset);
    data.Read("money", enemy.money);
}

void Parse(const Data& data, EnemyContainer& container) {
    const Data list = data["enemies"];
    RequireAtMost(list, kMaxRecords);
    container.enemies = Filled<std::vector<EnemyData>>(list);
    container.index = TypeIndex<EnemyType>(container.enemies);
    for (std::size_t i = 0; const Data& authored : list.Items()) {
        const EnemyData& enemy = container.enemies[i++];
        if (container.Find(enemy.type) == &enemy) CheckChild(container, enemy, authored);
    }
}

}  // namespace hexward
