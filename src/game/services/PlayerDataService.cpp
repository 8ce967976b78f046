/*
 * Keeps the player's level, missing experience and damage per tower in memory, and converts them
 * to and from a JSON text in one preference. Initialize must come before the calls that read or
 * change the player, which throw until the data is loaded; changes outlast the session only once
 * Save has written them. Levelling and the damage cap also ask GameUnlockTresholdsService, so its
 * thresholds have to be loaded by then.
 */
#include "game/services/PlayerDataService.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/data/Bounded.h"
#include "engine/prefs/Preferences.h"
#include "game/model/GameEvents.h"
#include "game/services/GameUnlockTresholdsService.h"

#include <algorithm>
#include <cmath>

namespace hexward {
namespace {

// The stored form. Its tower types are plain numbers, and may be any.
using PlayerDataWrapper = ScriptablePlayerData;

// Statistics of types that this version of the game does not know. Nobody sees them, but they are written back.
std::vector<TowerStatistic>& foreignStatistics = AppStatic();

ScriptablePlayerData& Player() {
    if (!PlayerDataService::data) throw std::logic_error("the player data is not loaded");
    return *PlayerDataService::data;
}

PlayerDataWrapper FromJson(std::string_view text) {
    const Data json = Data::FromText(text, std::string(kPlayerDataKey));
    PlayerDataWrapper stored;
    ReadWithin(json, "level", stored.level, 0, kMaxInt);
    json.Read("xpToNextLevel", stored.xpToNextLevel);
    const auto statistics = json.Find("towerStatistics");
    for (const Data& item : statistics ? statistics->Items() : std::vector<Data>{}) {
        int type = 0;
        int totalDamage = 0;
        item.Read("type", type);
        item.Read("totalDamage", totalDamage);
        // The cast keeps a number that names no tower; Initialize sorts such entries out.
        stored.AddTowerStatistic({static_cast<TowerType>(type), totalDamage});
    }
    return stored;
}

std::string ToJson(const PlayerDataWrapper& stored) {
    std::string statistics;
    for (const auto& [type, totalDamage] : stored.GetTowerStatistic()) {
        if (!statistics.empty()) statistics += ',';
        statistics += fmt::format(R"({{"type":{},"totalDamage":{}}})", static_cast<int>(type), totalDamage);
    }
    return fmt::format(R"({{"level":{},"xpToNextLevel":{},"towerStatistics":[{}]}})", stored.level,
                       stored.xpToNextLevel, statistics);
}

// Gives the key it used, which is never that of another text set aside earlier.
std::string SetAside(const std::string& text) {
    Preferences& preferences = Preferences::Get();
    for (int copy = 1;; ++copy) {
        std::string key = fmt::format("{}.unreadable{}", kPlayerDataKey, copy);
        // A free key takes the text, and a key that already holds the same text is reused, so
        // failing on one text repeatedly makes no further copies. If copy 1 holds another text,
        // the loop goes on to copy 2.
        if (!preferences.Contains(key)) preferences.SetString(key, text);
        if (preferences.GetString(key) == text) return key;
    }
}

PlayerDataWrapper ReadStored() {
    const std::string text = Preferences::Get().GetString(kPlayerDataKey);
    if (text.empty()) return {};
    try {
        return FromJson(text);
    } catch (const DataError& failure) {
        // The copy matters because the next Save overwrites the main key.
        Log::Error("{}; kept as \"{}\", starting as a new player", failure.what(), SetAside(text));
        return {};
    }
}

}  // namespace

void PlayerDataService::Initialize(bool reimport) {
    if (data && !reimport) return;
    const PlayerDataWrapper stored = ReadStored();
    data = {.level = stored.level, .xpToNextLevel = stored.xpToNextLevel};
    foreignStatistics.clear();
    for (const TowerStatistic& statistic : stored.GetTowerStatistic()) {
        (IsNamed(statistic.type) ? data->towerStatistics : foreignStatistics).push_back(statistic);
    }
    // AddXP leaves 0 above the last unlocking level, and a new player starts with 0 too; either
    // way the full cost of the next level is filled in.
    if (data->xpToNextLevel == 0) data->xpToNextLevel = GetXpToLevel(SaturatingAdd(data->level, 1));
}

void PlayerDataService::Save() {
    // A copy, so the foreign statistics reach the stored text without entering the live data.
    PlayerDataWrapper stored = Player();
    for (const TowerStatistic& statistic : foreignStatistics) stored.AddTowerStatistic(statistic);
    Preferences::Get().SetString(PLAYER_PREFS_KEY, ToJson(stored));
}

int PlayerDataService::GetXpToLevel(int level) {
    if (level <= 0) return 0;
    // The roundings to float are part of the curve that stored progress was earned on.
    const double exponent = std::log(double{static_cast<float>(level)}) / std::log(4.0);
    // The cost grows faster than the level: level 4 has the exponent 1 and costs 4 times the
    // truncated 1.5 * LEVEL_MULTIPLIER, level 16 has 2 and costs 16 times the truncated 2.5 *
    // LEVEL_MULTIPLIER.
    return SaturatingMultiply(level, TruncateToInt((static_cast<float>(exponent) + 0.5) * LEVEL_MULTIPLIER));
}

int PlayerDataService::GetActualLevel() {
    return Player().level;
}

bool PlayerDataService::HasUnlocked(TowerType type) {
    return GetActualLevel() >= GameUnlockTresholdsService::GetUnlockAtLevelOfTower(type);
}

float PlayerDataService::GetTotalXpForNextLevel() {
    return GetTotalLevelXP(SaturatingAdd(Player().level, 1));
}

float PlayerDataService::GetActualXP() {
    return GetTotalXpForNextLevel() - static_cast<float>(Player().xpToNextLevel);
}

void PlayerDataService::AddXP(int xp) {
    ScriptablePlayerData& player = Player();
    do {
        // Tested on every round, so a large gain is cut off too: if the last unlocking level is
        // 10, the player stops at 11 and the rest of xp is dropped.
        if (player.level > GameUnlockTresholdsService::GetMaxLevel()) {
            player.xpToNextLevel = 0;
            return;
        }
        if (xp < player.xpToNextLevel) {
            player.xpToNextLevel = SaturatingSubtract(player.xpToNextLevel, xp);
            return;
        }
        // With 30 missing and 50 gained, the level goes up and 20 carry over into the next round.
        // A gain of exactly 30 levels up as well and ends the loop.
        xp = SaturatingSubtract(xp, player.xpToNextLevel);
        player.level = SaturatingAdd(player.level, 1);
        GameEvents::playerLevelUp.Publish(player.level);
        player.xpToNextLevel = GetXpToLevel(SaturatingAdd(player.level, 1));
    } while (xp > 0);
}

int PlayerDataService::FindTower(TowerType type) {
    const auto& statistics = Player().GetTowerStatistic();
    const auto found = std::ranges::find(statistics, type, &TowerStatistic::type);
    return found == statistics.end() ? -1 : static_cast<int>(found - statistics.begin());
}

TowerStatistic& PlayerDataService::GetStatisticOfTower(TowerType type) {
    if (FindTower(type) < 0) Player().AddTowerStatistic({type, 0});
    // Searched again, since the entry may just have been appended. The reference holds only until
    // another statistic is added, as the list may then move.
    return Player().towerStatistics[FindTower(type)];
}

void PlayerDataService::SetDamageToTower(TowerType type, int damage) {
    // The damage replaces the stored total instead of adding to it. With a last threshold of 500,
    // 620 is stored as 500.
    const int capped = std::min(damage, GameUnlockTresholdsService::GetMaxTowerDamage(type));
    GetStatisticOfTower(type).totalDamage = capped;
}

}  // namespace hexward
