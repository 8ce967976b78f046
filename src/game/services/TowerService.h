// The tower catalogue of the running level.
#pragma once

#include "game/services/TowersData.h"

namespace hexward {

// A reference into the catalogue holds until the next level is loaded. Every lookup but `getDeletePercent` throws
// when the type has no record.
class TowerService {
public:
    static constexpr std::string_view DefaultConfigFile = "TowerSettings.json";
    // No weapon has values beyond this level, whatever a catalogue lists.
    static constexpr int kTopLevel = 3;

    // Reads the chosen level's own catalogue, or else the default one. Throws a DataError when that is malformed.
    static void Initialize();

    // The default catalogue, until a level is loaded.
    static const GameData& gameData();
    static const std::vector<TowersData>& GetTowers() { return gameData().towers; }
    static const TowersData& GetTower(TowerType type);
    static std::string LoadResourceFromTextFile(std::string_view path) { return ReadSettingsFile(path); }

    static int MaxLevel(TowerType type);
    // The highest that a tower can be upgraded to.
    static int TopLevel(TowerType type);
    // At that level, or -1 above the highest.
    static float GetTowerZone(TowerType type, int level);
    // Of a level that an upgrade leads to. Throws for any other.
    static const std::string& GetLevelSprite(TowerType type, int level);
    // Of the upgrade from that level to the next, or -1 when there is none.
    static int GetLevelPrice(TowerType type, int level);
    static int GetLevelDurationMs(TowerType type, int level);
    // -1 when the type has no record.
    static int getDeletePercent(TowerType type);
};

}  // namespace hexward
