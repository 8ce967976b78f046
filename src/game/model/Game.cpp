/*
 * Binds the state that the whole game shares to storage from AppStatic, and fills the scene
 * handles once a level scene is there. InitializeGameObjects finds objects by their hierarchy
 * paths, so renaming or moving one in the scene breaks its lookup. The mute state lives in the
 * preferences, and a change of it also goes out through the event hub.
 */
#include "game/model/Game.h"

#include "engine/core/AppStatic.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/HexMap.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/model/GameEvents.h"
#include "game/model/LevelTemplate.h"

namespace hexward {
namespace {

// Its constructor lists it by address, so LevelTemplate::CheckAll also requires
// MouseZoneController on this template.
const LevelTemplate kMouseZone("--Mouse ZONE--", "MouseZoneController");

}  // namespace

std::shared_ptr<const ScriptableLevel>& Game::levelDTO = AppStatic();
bool& Game::isGameScene = AppStatic();
Game::TimeMapHierarchy& Game::tileMap = AppStatic();
std::vector<TileBasePosition>& Game::startTiles = AppStatic();
std::vector<TileBasePosition>& Game::endTiles = AppStatic();
int& Game::life = AppStatic();
int& Game::score = AppStatic();
int& Game::money = AppStatic();
SelectedTower& Game::selectedTower = AppStatic();
Ref<Canvas>& Game::canvas = AppStatic();
Ref<Canvas>& Game::canvasDialog = AppStatic();
Ref<UiRect>& Game::mainMenu = AppStatic();
float& Game::menuHeightByScreen = AppStatic();
Template& Game::mouseZone = AppStatic();
bool& Game::fps = AppStatic();
World*& Game::entityManager = AppStatic();
std::shared_ptr<DialogService>& Game::dialogService = AppStatic();
std::shared_ptr<TutorialService>& Game::tutorialService = AppStatic();

World& Game::Entities() {
    if (!entityManager) throw std::logic_error("no level has registered its templates yet");
    return *entityManager;
}

// The caller gets no share in the ownership: a reference kept while levelDTO is replaced may
// dangle.
const ScriptableLevel& Game::CurrentLevel() {
    if (!levelDTO) throw std::logic_error("no level is chosen");
    return *levelDTO;
}

// A positive number counts as on: 1 and 2 do, 0 and -1 do not.
bool Game::IsOn(GameSetting setting) {
    return Preferences::Get().GetInt(NameOf(setting)) > 0;
}

void Game::SetMuteState(bool state) {
    // Stored before it is published, so that a subscriber that calls GetMuteState reads the new
    // state.
    Preferences::Get().SetInt(NameOf(GameSetting::MUTE), state ? 1 : 0);
    GameEvents::muteState.Publish(state);
}

bool Game::GetMuteState() {
    return Preferences::Get().GetInt(NameOf(GameSetting::MUTE)) == 1;
}

void Game::InitializeGameObjects() {
    mouseZone = kMouseZone.Load();
    mainMenu = SceneObjectAt("Canvas/--- MENUS ---/Main [Towers]").Get<UiRect>();
    canvas = SceneObjectAt("Canvas").Get<Canvas>();

    const auto layer = [&grid = SceneObjectAt("Grid")](std::string_view path) { return &grid.At(path).Get<HexMap>(); };
    // Replacing the whole struct also clears isTileMapLoaded, so the flag of an earlier level
    // cannot vouch for the new layers.
    tileMap = {
        .isTileMapLoaded = false,
        .game = layer("Game"),
        .walls = layer("Walls"),
        .start = layer("[START]"),
        .end = layer("[END]"),
        .speeds = layer("Special Blocks/Speed"),
        .healths = layer("Special Blocks/Health"),
    };
}

}  // namespace hexward
