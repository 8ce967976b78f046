// Starts the game up, and prepares each scene as it loads.
#pragma once

#include "engine/core/AppStatic.h"
#include "game/model/Records.h"
#include "game/model/ScriptableLevel.h"

#include <string>
#include <string_view>
#include <vector>

namespace hexward {

class HexMap;
class PortalController;

class Bootstrap {
public:
    // Once, before the first scene.
    static void InitializeBeforeSceneLoad();

    // Paints the board and then opens its portals. The game counts as loaded when the last one has shown its beam.
    static void GenerateMap(const ScriptableLevel& level);
    // The effect paints `tileName` on `tileMap` when its beam strikes.
    static PortalController& GeneratePortalEffect(const TileMap& portal, HexMap& tileMap, std::string_view effectPath,
                                                  std::string tileName);
    // The cells that hold that tile, ordered by x and then by y.
    static std::vector<TileBasePosition> FindBlocks(std::string_view tileName, const HexMap& tileMap);

private:
    static void onActiveSceneChange(const std::string& scene);
    static void onLoadScene(const std::string& scene);
    static void InitGameScene();

    static void OpenPortals(const std::vector<TileMap>& portals);
    static void FinishMap();

    // The beams that have struck so far.
    static inline std::size_t& portalsCount = AppStatic();
};

// Also once, before the first scene, so that the upgrade rules hear of a tower before any object of a scene does.
void LevelUpBootstrap();

}  // namespace hexward
