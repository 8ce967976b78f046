#include "game/app/Bootstrap.h"

#include "engine/app/Application.h"
#include "engine/ecs/World.h"
#include "engine/scene/HexMap.h"
#include "game/app/GameController.h"
#include "game/board/PortalController.h"
#include "game/board/Utils.h"
#include "game/dialogs/Dialog.h"
#include "game/dialogs/DialogService.h"
#include "game/dialogs/SaveAlert.h"
#include "game/dialogs/TutorialService.h"
#include "game/effects/FXManager.h"
#include "game/enemies/EnemySpawner.h"
#include "game/hud/LifeController.h"
#include "game/hud/MainMenuController.h"
#include "game/hud/MoneyController.h"
#include "game/hud/TowerLoaderManager.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "game/model/LevelTemplate.h"
#include "game/services/EnemyService.h"
#include "game/services/GameUnlockTresholdsService.h"
#include "game/services/LoadPrefabSystem.h"
#include "game/services/PlayerDataService.h"
#include "game/services/SoundController.h"
#include "game/services/TowerService.h"
#include "game/towers/LevelUpController.h"

namespace hexward {
namespace {

constexpr std::string_view kDefaultLevel = "Levels/Levels/Default_Level";
const LevelTemplate kStartPortal("Effects/start_portal");
const LevelTemplate kEndPortal("Effects/end_portal");
constexpr std::string_view kDialogCanvas = "Canvas - [Dialogs]";
constexpr int kPortalDelayMs = 200;
// The bottom menu's height, in canvas units.
constexpr float kMenuHeight = 225;

// A portal's own tile is not painted here but by its effect, so the portal is added to `portals`.
void PaintTile(const TileMap& tile, std::vector<TileMap>& portals) {
    const Game::TimeMapHierarchy& maps = Game::tileMap;
    switch (tile.type) {
        case TileType::BACKGROUND: Utils::CreateTitle(*maps.walls, tile); break;
        case TileType::WALK: Utils::CreateTitle(*maps.game, tile); break;
        case TileType::SPEED:
        case TileType::HEALTH:
            Utils::CreateTitle(tile.type == TileType::SPEED ? *maps.speeds : *maps.healths, tile);
            Utils::CreateTitle(*maps.game, {tile.position, TileName::kSpecial});
            break;
        case TileType::PORTAL_START:
        case TileType::PORTAL_END:
            Utils::CreateTitle(*maps.game, {tile.position, TileName::kEmpty});
            portals.push_back(tile);
            break;
    }
}

// A kind without its template would fail at every spawn or shot, and a level without all of them does not begin.
void CheckTemplates() {
    for (const PrefabType kind : kEnumValues<PrefabType>) {
        if (World::Get().Exists(LoadPrefabSystem::GetPrefab(kind))) continue;
        constexpr std::string_view kScene = "Scenes/Level.json";
        // Told by the files of the level's templates, where the list of them is.
        const SceneObject* templates = Scenes::Get().Root().Find("Templates");
        throw DataError(fmt::format("{}: no entity template is baked for {}{}", kScene, NameOf(kind),
                                    templates ? templates->Makers() : ""),
                        {std::string(kScene)});
    }
}

// A step that fails sends the player back to the menu, before anything else can stumble over the same fault.
void AsLoadingStep(const Callback& step) {
    try {
        step();
    } catch (const std::exception& failure) {
        LogFailure("Loading a level", failure);
        Scenes::Get().Load("Menu");
        Game::levelDTO = nullptr;
    }
}

}  // namespace

void Bootstrap::InitializeBeforeSceneLoad() {
    Clock::Get().timeScale = 1;
    Lifetime& run = Application::Get().RunLifetime();
    Scenes::Get().sceneLoaded.Subscribe(run, onLoadScene);
    Scenes::Get().sceneChanged.Subscribe(run, onActiveSceneChange);
    Game::dialogService = std::make_shared<DialogService>();
    Game::tutorialService = std::make_shared<TutorialService>();
    SaveAlert::Watch();
    PlayerDataService::Initialize(false);
    GameUnlockTresholdsService::Initialize();
}

void LevelUpBootstrap() {
    LevelUpController::Instantiate();
}

// Ends any pause that the last scene left behind.
void Bootstrap::onActiveSceneChange(const std::string&) {
    Clock::Get().timeScale = 1;
}

void Bootstrap::onLoadScene(const std::string& scene) {
    GameEvents::showAds.Publish(true);
    Game::isGameScene = false;
    GameEvents::isGameLoaded.Publish(false);
    SoundController::muteState = Game::GetMuteState();
    Game::canvasDialog = {};
    if (scene != "Level") {
        // Every dialog sizes itself from the menu's canvas, and a planet opens its list on it: without it no list of
        // levels could open, and the menu could offer no level.
        SceneObjectAt("Canvas").Get<UiRect>();
        Game::canvasDialog = SceneObjectAt(kDialogCanvas).Get<Canvas>();
        return;
    }
    Game::isGameScene = true;
    AsLoadingStep(InitGameScene);
}

void Bootstrap::InitGameScene() {
    // Without these a level could be neither played nor left. Their fault was told when the game started.
    GameUnlockTresholdsService::RequireLoaded();
    // Without it no pause, win or loss could be shown, and the level could not be left.
    Game::canvasDialog = SceneObjectAt(kDialogCanvas).Get<Canvas>();
    // Without it Escape would never pause the level.
    SceneBehaviour<GameController>("Controller");
    // Without these no wave would come, no shot would show, and the level would begin with no lives and no money.
    SceneBehaviour<EnemySpawner>("Spawner");
    SceneBehaviour<FXManager>("Effects");
    SceneBehaviour<LifeController>("Canvas/Header/Lives");
    SceneBehaviour<MoneyController>("Canvas/Header/Money");
    // Without it no upgrade could show its progress.
    SceneBehaviour<TowerLoaderManager>("Canvas/--- MENUS ---/Info [Tower]/Loaders");
    // Without these no wave could be started, nor a tower chosen beyond the bar.
    const SceneObject& bar = SceneBehaviour<MainMenuController>("Canvas/--- MENUS ---/Main [Towers]").Object();
    for (const auto& [behaviour, operation] :
         {std::pair{"EnemySpawner", "OnStartGame"}, std::pair{"MainMenuController", "OnMoreTowers"}}) {
        if (HasButtonFor(Scenes::Get().Root(), behaviour, operation)) continue;
        throw DataError(fmt::format("Scenes/Level.json: no button calls {}.{}, which the player needs{}", behaviour,
                                    operation, bar.Makers()));
    }
    // What the level makes as the player builds, selects and upgrades, which may be late in the level: a fault in one
    // would show at every tap, and the upgrade overlay hides its tower until it is done.
    LevelTemplate::CheckAll();
    for (const DialogsTypes kind : {DialogsTypes::STOP_GAME, DialogsTypes::WIN_GAME, DialogsTypes::GAME_OVER}) {
        Game::dialogService->RequireLayout(kind);
    }
    if (!Game::levelDTO) Game::levelDTO = ScriptableLevel::Load(kDefaultLevel);
    EnemyService::Initialize();
    TowerService::Initialize();
    Game::InitializeGameObjects();
    Game::menuHeightByScreen = kMenuHeight * Canvas::ScaleFactor();
    GenerateMap(*Game::levelDTO);
}

void Bootstrap::GenerateMap(const ScriptableLevel& level) {
    SoundController::Instance().Play("start_level");
    SoundController::Instance().Prepare("open_portal");

    const Game::TimeMapHierarchy& maps = Game::tileMap;
    for (const auto& map : {maps.walls, maps.start, maps.end, maps.game, maps.speeds, maps.healths}) {
        Utils::ClearTileMap(*map);
    }
    std::vector<TileMap> portals;
    for (const TileMap& tile : level.map.tiles) PaintTile(tile, portals);
    GameEvents::isTileMapGameGenerated.Publish(true);

    After(Scenes::Get().SceneLifetime(), Milliseconds(kPortalDelayMs),
          [portals] { AsLoadingStep([&] { OpenPortals(portals); }); });
}

void Bootstrap::OpenPortals(const std::vector<TileMap>& portals) {
    // A level that was left while its portals opened did not finish its count.
    portalsCount = 0;
    for (const TileMap& portal : portals) {
        PortalController& effect =
            portal.type == TileType::PORTAL_END
                ? GeneratePortalEffect(portal, *Game::tileMap.end, kEndPortal.Path(), TileName::kEnd)
                : GeneratePortalEffect(portal, *Game::tileMap.start, kStartPortal.Path(), TileName::kStart);
        // They all open together, so one sound serves for all.
        if (&portal == &portals.front()) {
            effect.onSound.Subscribe(effect, [](Empty) { SoundController::Instance().Play("open_portal"); });
        }
        effect.onBeam.Subscribe(effect, [total = portals.size()](Empty) {
            if (++portalsCount == total) AsLoadingStep(FinishMap);
        });
    }
}

PortalController& Bootstrap::GeneratePortalEffect(const TileMap& portal, HexMap& tileMap, std::string_view effectPath,
                                                  std::string tileName) {
    SceneObject& object = Template::Load(effectPath).InstantiateAt(HexMap::CellToWorld(portal.position));
    auto& effect = object.Get<PortalController>();
    effect.CheckEffect();
    const TileMap tile{portal.position, std::move(tileName)};
    effect.onBeam.Subscribe(effect, [map = Ref(tileMap), tile](Empty) { Utils::CreateTitle(*map, tile); });
    return effect;
}

void Bootstrap::FinishMap() {
    Game::startTiles = FindBlocks(TileName::kStart, *Game::tileMap.start);
    Game::endTiles = FindBlocks(TileName::kEnd, *Game::tileMap.end);
    CheckTemplates();
    const CostMaps costMaps = Utils::MapCalculateCost();
    Utils::CheckPortalsConnect(costMaps);
    GameEvents::tileMap.Publish(costMaps);
    Game::tileMap.isTileMapLoaded = true;
    portalsCount = 0;
    GameEvents::isGameLoaded.Publish(true);
}

std::vector<TileBasePosition> Bootstrap::FindBlocks(std::string_view tileName, const HexMap& tileMap) {
    std::vector<TileBasePosition> blocks;
    for (const auto& [cell, tile] : tileMap.PaintedCells()) {
        if (tile->name != tileName) continue;
        blocks.push_back({.WordPosition = HexMap::CellToWorld(cell), .CellPosition = {cell, 0}});
    }
    return blocks;
}

}  // namespace hexward
