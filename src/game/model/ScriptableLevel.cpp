#include "game/model/ScriptableLevel.h"

#include "engine/core/Log.h"
#include "engine/data/Bounded.h"
#include "engine/data/Resources.h"
#include "game/model/ScriptablePlayerData.h"

namespace hexward {
namespace {

constexpr int kMaxAmount = 1'000'000'000;

// A win writes its score under the uuid, which must not land on a setting or on the player's progress.
std::string ReadUuid(const Data& field) {
    auto uuid = field.As<std::string>();
    CheckFilled(field);
    if (FromName<GameSetting>(uuid) || uuid.starts_with(kPlayerDataKey)) {
        field.Fail("the game keeps a preference of its own under that name");
    }
    return uuid;
}

std::optional<Data> ReadCataloguePath(const Data& level, std::string_view key) {
    const auto field = level.Find(key);
    if (!field || field->As<std::string>().empty()) return std::nullopt;
    ResourcePathOf(*field, ".json");
    return field;
}

}  // namespace

LevelPtr ScriptableLevel::Load(std::string_view path) {
    auto level = Resources::Get().LoadData(path).As<ScriptableLevel>();
    level.path = path;
    return std::make_shared<ScriptableLevel>(std::move(level));
}

LevelPtr ScriptableLevel::TryLoad(std::string_view path) {
    LevelPtr level;
    Guarded("Loading a level", [&] { level = Load(path); });
    return level;
}

void Parse(const Data& data, ScriptableLevel& level) {
    level.uuid = ReadUuid(data["uuid"]);
    // The lists offer a level by its name: one without could be neither seen nor chosen.
    level.levelName = Filled<std::string>(data["levelName"]);
    // With no lives a level could be neither won nor lost.
    level.life = Within<int>(data["life"], 1, kMaxAmount);
    level.startMoney = Within<int>(data["startMoney"], 0, kMaxAmount);
    data.Require("waves", level.waves);
    data.Require("map", level.map);
    level.towersConfig = ReadCataloguePath(data, "towersConfig");
    level.enemiesConfig = ReadCataloguePath(data, "enemiesConfig");
    data.Read("accessTowers", level.accessTowers);
    data.Read("mapImage", level.mapImage);
}

}  // namespace hexward
