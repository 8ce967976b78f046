// The records of the tower catalogue: what each type costs, reaches and looks like, level by level.
#pragma once

#include "game/model/Enums.h"
#include "game/services/Catalogue.h"

#include <string>
#include <vector>

namespace hexward {

// An upgrade, and the level it leads to.
struct Level {
    int price = 0;
    int durationMs = 0;
    // Under "Sprites/".
    std::string sprite;
    float zoneRadius = 0;
};

// The price, zone and sprite are those of level 1.
struct TowersData {
    // From level 2 up.
    std::vector<Level> level;
    TowerType type{};
    std::string name;
    // The share of all that was paid which a sale refunds.
    int deletePricePercent = 0;
    int price = 0;
    float zoneRadius = 0;
    // Under "Sprites/".
    std::string sprite;

    TowerType GetTowerType() const { return type; }
};

struct GameData {
    std::vector<TowersData> towers;
    TypeIndex<TowerType> index;

    // The first record of the type, or null.
    const TowersData* Find(TowerType type) const {
        const auto place = index.Find(type);
        return place ? &towers[*place] : nullptr;
    }
};

void Parse(const Data& data, Level& level);
void Parse(const Data& data, TowersData& tower);
void Parse(const Data& data, GameData& catalogue);

}  // namespace hexward
