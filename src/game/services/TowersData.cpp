#include "game/services/TowersData.h"

#include "engine/data/Bounded.h"
#include "engine/data/Resources.h"

namespace hexward {
namespace {

constexpr int kMaxPrice = 100'000'000;
constexpr int kMaxPercent = 1000;
constexpr int kMaxDurationMs = 24 * 60 * 60 * 1000;
constexpr float kMaxZoneRadius = 1000;
// Only the first record of a type counts: more than this many is no catalogue that anyone meant, and would be slow to
// read.
constexpr std::size_t kMaxRecords = 100;

// What a tower's record and an upgrade entry have in common. Without its sprite the tower bar would show a blank
// button, and a tower being upgraded, which is hidden meanwhile, would stay hidden.
template <class Record>
void ReadLevelValues(const Data& data, Record& record) {
    ReadWithin(data, "price", record.price, 0, kMaxPrice);
    ReadWithin(data, "zoneRadius", record.zoneRadius, 0, kMaxZoneRadius);
    data.Read("sprite", record.sprite);
    if (!Resources::IsSafePath(record.sprite)) data["sprite"].Fail("the path leads out of the assets");
    if (!Resources::Get().Locate("Sprites/" + record.sprite, ".svg")) {
        data["sprite"].Fail(fmt::format("there is no asset Sprites/{}.svg", record.sprite));
    }
}

}  // namespace

void Parse(const Data& data, Level& level) {
    ReadLevelValues(data, level);
    ReadWithin(data, "durationMs", level.durationMs, 0, kMaxDurationMs);
}

void Parse(const Data& data, TowersData& tower) {
    data.Require("type", tower.type);
    data.Read("name", tower.name);
    ReadLevelValues(data, tower);
    ReadWithin(data, "deletePricePercent", tower.deletePricePercent, 0, kMaxPercent);
    data.Read("level", tower.level);
}

void Parse(const Data& data, GameData& catalogue) {
    // Without a tower the level's bar would be empty, and the level could not be played.
    RequireAtMost(data["towers"], kMaxRecords);
    catalogue.towers = Filled<std::vector<TowersData>>(data["towers"]);
    catalogue.index = TypeIndex<TowerType>(catalogue.towers);
}

}  // namespace hexward
