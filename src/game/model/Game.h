// What the whole game shares while it runs: the state of the level, and the handles of its scene.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Template.h"
#include "game/model/Records.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace hexward {

class Canvas;
class DialogService;
class HexMap;
class TutorialService;
class UiRect;
class World;
struct ScriptableLevel;

// A change of scene resets none of this: each value is overwritten by whoever owns it.
struct Game {
    // Physics layers, as bits.
    enum Layer : std::uint32_t {
        One = 1,
        Default = 2,
        TransparentFX = 4,
        IgnoreRaycast = 8,
        Water = 16,
        UI = 32,
        Particle = 64,
        Towers = 128,
        Bullets = 256,
        Enemies = 512,
    };

    struct TimeMapHierarchy {
        // The portals are collected and the first cost maps are out.
        bool isTileMapLoaded = false;
        // The cells that can be walked or built on.
        Ref<HexMap> game;
        Ref<HexMap> walls;
        Ref<HexMap> start;
        Ref<HexMap> end;
        Ref<HexMap> speeds;
        Ref<HexMap> healths;
    };

    // Points closer than this count as the same place.
    static constexpr float HALF_TILE_WIDTH = 0.2f;
    // High enough that the display sets the pace.
    static constexpr int kTargetFrameRate = 300;

    static std::shared_ptr<const ScriptableLevel>& levelDTO;
    static bool& isGameScene;
    static TimeMapHierarchy& tileMap;
    // Both ordered by cell x and then y. An enemy's end portal is an index into `endTiles`.
    static std::vector<TileBasePosition>& startTiles;
    static std::vector<TileBasePosition>& endTiles;

    static int& life;
    static int& score;
    static int& money;
    static SelectedTower& selectedTower;

    static Ref<Canvas>& canvas;
    static Ref<Canvas>& canvasDialog;
    // The tower bar, and its height in screen pixels.
    static Ref<UiRect>& mainMenu;
    static float& menuHeightByScreen;
    // The placement cursor.
    static Template& mouseZone;
    // The frame counter is on.
    static bool& fps;

    // Set by the template registry, in a level's first frame.
    static World*& entityManager;
    static std::shared_ptr<DialogService>& dialogService;
    static std::shared_ptr<TutorialService>& tutorialService;

    // `entityManager` and `levelDTO`, for those who cannot do without. They throw while there is none.
    static World& Entities();
    static const ScriptableLevel& CurrentLevel();

    // As the settings dialog left it.
    static bool IsOn(GameSetting setting);
    static void SetMuteState(bool state);
    static bool GetMuteState();

    // Finds the objects of a newly loaded level scene.
    static void InitializeGameObjects();
};

}  // namespace hexward
