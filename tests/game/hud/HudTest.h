// A small level with round prices and thresholds, for the tests of the level's interface.
#pragma once

#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "support/GameTest.h"

#include <fmt/core.h>

namespace hexward {

// Tests call Load, then drive the interface by publishing events and read back the texts it shows.
// The constructor only registers assets, so a test can still change options before loading.
class HudTest : public GameTest {
protected:
    HudTest() {
        // The first damage threshold opens level 2 and the second level 3, so a laser needs 500
        // and 2000. SNIPER and FLAME have no entry, which lets tests cover types without
        // thresholds.
        AddAsset("Levels/GameUnlockTresholds.json", R"({"pointsToOneXP": 30, "towerTresholds": [
            {"type": "GUN", "unlockAtLevel": 0, "damageToUnlockUpgrade": [5, 2000000000]},
            {"type": "CANNON", "unlockAtLevel": 0, "damageToUnlockUpgrade": [0, 0, 0]},
            {"type": "LASER", "unlockAtLevel": 1, "damageToUnlockUpgrade": [500, 2000]}]})");
        // FLAME is left out here as well, so choosing it exercises a tower without settings. The
        // laser costs just 10, so with the starting money only its player level can hold it back.
        AddAsset("Settings/TowerSettings.json", R"({"towers": [
            {"type": "GUN", "name": "Gun", "price": 100, "zoneRadius": 1.5, "sprite": "GUN_1",
             "deletePricePercent": 33, "level": [
                {"price": 80, "durationMs": 2500, "sprite": "GUN_2", "zoneRadius": 1.75},
                {"price": 90, "durationMs": 1000, "sprite": "GUN_3", "zoneRadius": 2}]},
            {"type": "CANNON", "name": "Cannon", "price": 150, "zoneRadius": 1, "sprite": "CANNON_1",
             "deletePricePercent": 50, "level": [
                {"price": 60, "durationMs": 4000, "sprite": "CANNON_2", "zoneRadius": 1},
                {"price": 70, "durationMs": 0, "sprite": "CANNON_3", "zoneRadius": 1},
                {"price": 80, "durationMs": 0, "sprite": "CANNON_3", "zoneRadius": 1}]},
            {"type": "LASER", "name": "Laser", "price": 10, "zoneRadius": 1, "sprite": "LASER_1",
             "deletePricePercent": 50, "level": []},
            {"type": "SNIPER", "name": "Sniper", "price": 20, "zoneRadius": 2, "sprite": "SNIPER_1",
             "deletePricePercent": 50, "level": []}]})");
    }

    // Cells (0, 0) to (8, 12), and three waves of 4 s with 10 s between them.
    void Load() {
        // This text is passed in as an argument, so its braces stay single, while those of the
        // format string below are doubled.
        constexpr std::string_view kWave = R"({"freeSeconds": 10, "enemyCounts": [
            {"enemy": "TRIANGLE", "count": 2, "durationSeconds": 4, "delaySeconds": 0}]})";
        // The origin of (-1, -1) puts the ring of walls outside the cells that the tests count.
        // The start is at (4, 12) and the end at (4, 0), and {0} repeats the same wave three
        // times.
        LoadLevel(fmt::format(R"({{"uuid": "hud", "levelName": "Hud", "life": 20, "startMoney": 1000,
            "map": {{"origin": [-1, -1], "rows": [
            "###########", "#....S....#", "#.........#", "#.........#", "#.........#", "#.........#", "#.........#",
            "#.........#", "#.........#", "#.........#", "#.........#", "#.........#", "#.........#", "#....E....#",
            "###########"]}}, "waves": {{"context": [{0}, {0}, {0}]}}}})",
                              kWave));
    }

    // The last text on that object or below it.
    static std::string TextOf(std::string_view name) {
        // Each label found overwrites the one before. The result stays empty if there is no label.
        std::string text;
        Named(name).ForEachInTree([&](const SceneObject& object) {
            if (const auto* label = object.Find<Label>()) text = label->text;
        });
        return text;
    }

    static void DealDamage(TowerType type, int damage) {
        // Publishes the event alone, so no tower has to be built and no enemy hit.
        GameEvents::towerTotalDealtDamage.Publish({.towerInfo = {.towerType = type, .level = 1}, .damage = damage});
    }

    bool Shows(std::string_view text) {
        // The copy keeps the list alive while its iterators are compared. A text must match as a
        // whole, so x1 is not found in x10.
        const auto texts = State().texts;
        return std::ranges::find(texts, text) != texts.end();
    }
};

}  // namespace hexward
