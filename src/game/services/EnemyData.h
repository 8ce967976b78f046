// The records of the enemy catalogue: what each type starts with, pays, and turns into.
#pragma once

#include "engine/core/Numbers.h"
#include "game/model/Enums.h"
#include "game/services/Catalogue.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace hexward {

struct Offset {
    float x = 0;
    float y = 0;
};

struct EnemyData {
    EnemyType type{};
    FindPath findPath{};
    float health = 0;
    float speed = 0;
    // What takes its place when it is killed.
    std::optional<EnemyType> child;
    int score = 0;
    Offset healthBarOffset;
    int money = 0;

    int getHealth() const { return TruncateToInt(health); }
    // Every kill pays something.
    int getMoney() const { return std::max(money, 1); }
    EnemyType getEnemyType() const { return type; }
    FindPath getFindPath() const { return findPath; }
    bool hasChildren() const { return child.has_value(); }
    // Throws when it has none.
    EnemyType getChildrenType() const { return child.value(); }
};

// Once parsed, every child has a record, and following children always ends or uses up damage.
struct EnemyContainer {
    std::vector<EnemyData> enemies;
    TypeIndex<EnemyType> index;

    // The first record of the type, or null.
    const EnemyData* Find(EnemyType type) const {
        const auto place = index.Find(type);
        return place ? &enemies[*place] : nullptr;
    }
};

void Parse(const Data& data, Offset& offset);
void Parse(const Data& data, EnemyData& enemy);
void Parse(const Data& data, EnemyContainer& container);

}  // namespace hexward
