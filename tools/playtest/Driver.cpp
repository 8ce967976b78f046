#include "playtest/Driver.h"

#include "engine/core/Clock.h"
#include "engine/ecs/World.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Label.h"
#include "game/board/MouseZoneController.h"
#include "game/dialogs/DialogService.h"
#include "game/enemies/EnemySpawner.h"
#include "game/model/Components.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "game/model/ScriptableLevel.h"
#include "game/model/Tags.h"
#include "game/services/PlayerDataService.h"
#include "game/services/TowerService.h"
#include "playtest/Monkey.h"

#include <fmt/core.h>

namespace hexward {
namespace {

constexpr double kHour = 3600;
constexpr double kLoadSeconds = 30;
// Long enough for a dialog to leave, and for what its answer sets off.
constexpr double kSettleSeconds = 1.5;
constexpr int kMostAttempts = 10;

bool IsInLevel() {
    return Scenes::Get().ActiveName() == "Level";
}

void RequireLevel() {
    if (!IsInLevel()) throw Refusal("no level is being played");
}

// The title of the topmost unlock message, even while that is too small to be seen.
Ref<Label> UnlockMessage() {
    Ref<Label> title;
    if (!Game::canvasDialog) return title;
    Game::canvasDialog->Object().ForEachInTree([&](const SceneObject& object) {
        if (auto* label = object.Find<Label>(); label && label->text == "Unlocked") title = label;
    });
    return title;
}

bool IsSheetOpen() {
    return IsOpen(DialogsTypes::TANK_STUDIO);
}

TowerState RequireTower(Cell cell) {
    const auto tower = TowerAt(cell);
    if (!tower) throw Refusal(fmt::format("there is no tower on {} {}", cell.x, cell.y));
    return *tower;
}

bool IsUpgrading(Entity tower) {
    return World::Get().Has<TagUpgrade>(tower);
}

// A press there would go to the interface, and not to the tower.
bool IsCovered(Cell cell) {
    return Canvases::Get().HitAt(ScreenPointOf(cell)) != nullptr;
}

bool IsUpgradeOffered() {
    const auto button = FindControl("Upgrade");
    return button && button->interactable;
}

}  // namespace

// The monkey's numbers must not be the ones that the game draws from the same seed.
Driver::Driver(PlaytestOptions options) : Session(std::move(options)), monkeyRandom(~Options().seed) {}

void Driver::Level(const std::string& path) {
    Game::levelDTO = ScriptableLevel::TryLoad(path);
    Scenes::Get().Load(Game::levelDTO ? "Level" : "Menu");
    Step();
    RunUntil([] { return !IsInLevel() || GameEvents::isGameLoaded.Value(); }, kLoadSeconds);
    if (!IsInLevel() || !GameEvents::isGameLoaded.Value()) throw PlaytestError("the level did not load");
}

void Driver::Start() {
    // A level that was chosen in the menu may still be opening its portals.
    RunUntil([] { return GameEvents::isGameLoaded.Value(); }, kLoadSeconds);
    Undisturbed([this] {
        ClosePanel();
        // By its name, or else as the player finds it, by what it says.
        Press(!FindControl("Start") && FindControl("Start Game") ? "Start Game" : "Start");
        if (LastWave().actualWave == 0 && !LevelOutcome()) throw Refusal("the waves did not start");
    });
}

void Driver::Until(Outcome wanted) {
    FightUntil([&] { return LevelOutcome() == wanted; }, NameOf(wanted));
}

void Driver::UntilWave(int wave) {
    const int waves = LastWave().allWaves;
    if (waves > 0 && wave > waves) throw Refusal(fmt::format("the level's last wave is {}", waves));
    FightUntil([&] { return LastWave().actualWave >= wave; }, fmt::format("wave {}", wave));
}

void Driver::Build(TowerType type, Cell cell) {
    RequireLevel();
    if (TowerAt(cell)) throw Refusal("a tower stands there already");
    if (!PlayerDataService::HasUnlocked(type)) throw Refusal(NameOf(type) + " is locked");
    RunUntil([] { return GameEvents::isGameLoaded.Value(); }, kLoadSeconds);
    FightUntil([price = TowerService::GetTower(type).price] { return Game::money >= price; }, "money for the tower");
    Undisturbed([&] { Place(type, cell); });
}

void Driver::Upgrade(Cell cell) {
    const Entity entity = RequireTower(cell).entity;
    FightUntil([&] { return !IsUpgrading(entity); }, "end of the last upgrade");
    const TowerState tower = RequireTower(cell);
    if (tower.level >= TowerService::TopLevel(tower.type)) throw Refusal("the tower is at its top level");

    // Dismissing a message clears the selection, and the awaited upgrade itself is announced by one.
    Undisturbed([&] {
        Select(entity, cell);
        FightUntil([] { return IsUpgradeOffered() || UnlockMessage(); }, "upgrade on offer");
        if (UnlockMessage()) throw Refusal("a message is in the way");
        Press("Upgrade");
        if (!IsUpgrading(entity) && RequireTower(cell).level == tower.level) throw Refusal("the upgrade did not start");
    });
}

void Driver::Sell(Cell cell) {
    const Entity tower = RequireTower(cell).entity;
    Undisturbed([&] {
        Select(tower, cell);
        // The panel refuses a sale that would let enemies walk round for ever by disabling the button.
        const auto isRefused = [] {
            const std::optional<Control> sell = FindControl("Sell");
            return sell && !sell->interactable;
        };
        if (!isRefused()) Press("Sell");
        if (isRefused()) throw Refusal("the tower cannot be sold: enemies could walk round for ever");
        Press("Confirm Sale");
        if (World::Get().Exists(tower)) throw Refusal("the tower was not sold");
    });
}

void Driver::Tap(const std::string& nameOrCaption) {
    // Whoever asks for a message's own button means that message.
    if (nameOrCaption == "Confirm" || nameOrCaption == "OK") return Press(nameOrCaption);
    Undisturbed([&] { Press(nameOrCaption); });
    // The next command is meant for the scene that the tap leads to, not for the one that is about to go.
    if (Scenes::Get().IsLoadRequested()) Step();
}

void Driver::TapCell(Cell cell) {
    RequireLevel();
    DismissUnlockMessages();
    hand.Tap(ScreenPointOf(cell));
}

void Driver::PressEscape() {
    DismissUnlockMessages();
    hand.PressEscape();
}

void Driver::Spawn(EnemyType type, int count) {
    if (!GameEvents::isGameLoaded.Value()) throw Refusal("no level is loaded");
    for (int i = 0; i < count; ++i) EnemySpawner::Instance->SpawnEnemy(type);
}

void Driver::Monkey(double seconds) {
    const double end = Clock::Get().UnscaledTime() + seconds;
    hexward::Monkey monkey(*this, hand, monkeyRandom);
    while (Clock::Get().UnscaledTime() < end) monkey.Act(end - Clock::Get().UnscaledTime());
}

// An unlock message can come up at any moment. An attempt that one has spoilt is made again.
void Driver::Undisturbed(const std::function<void()>& attempt) {
    for (int attempts = 1;; ++attempts) {
        DismissUnlockMessages();
        const Ref<Label> buried = UnlockMessage();
        try {
            return attempt();
        } catch (const Refusal&) {
            if (UnlockMessage() == buried || attempts == kMostAttempts) throw;
        }
    }
}

// Leaves a message that another dialog covers.
void Driver::DismissUnlockMessages() {
    while (UnlockMessage()) {
        const auto confirm = hand.AwaitControl("Confirm");
        if (!confirm) return;
        hand.Tap(confirm->screenRect.Centre());
        const Ref<Label> top = UnlockMessage();
        if (!RunUntil([&] { return !confirm->object || UnlockMessage() != top; }, kSettleSeconds)) return;
    }
}

Vec2 Driver::Reach(std::string_view nameOrCaption) {
    const auto control = hand.AwaitControl(nameOrCaption);
    if (!control) throw Refusal(fmt::format("no control \"{}\" is on screen", nameOrCaption));
    if (!control->interactable) throw Refusal(fmt::format("\"{}\" is disabled", nameOrCaption));
    return control->screenRect.Centre();
}

// Whether waiting can change anything.
bool Driver::IsBattleOn() const {
    if (!IsInLevel() || LevelOutcome() || Clock::Get().timeScale == 0) return false;
    World& world = World::Get();
    return LastWave().actualWave > 0 || !world.Query<EnemyInfo>().IsEmpty() ||
           !world.Query<TowerInfo>().With<TagUpgrade>().IsEmpty();
}

void Driver::FightUntil(const std::function<bool()>& done, const std::string& goal) {
    const double end = Clock::Get().Time() + kHour;
    while (!done()) {
        if (Clock::Get().Time() > end) throw Refusal(fmt::format("no {} after an hour", goal));
        if (IsBattleOn()) {
            Step();
        } else if (!RunUntil([&] { return done() || IsBattleOn(); }, kSettleSeconds)) {
            const char* why = LevelOutcome() ? "the level is over" : "no waves are running";
            throw Refusal(fmt::format("no {}: {}", goal, why));
        }
    }
}

// The panel of a selected tower covers the whole bar.
void Driver::ClosePanel() {
    if (Game::selectedTower.isSelected) Press("Close Panel");
    RunUntil([] { return !FindControl("Close Panel"); }, kSettleSeconds);
}

// On the bar if it is there, or else on the sheet.
Vec2 Driver::ReachTowerButton(TowerType type) {
    if (!IsSheetOpen()) {
        ClosePanel();
        const Vec2 moreTowers = Reach("More Towers");
        if (!FindControl(NameOf(type))) hand.Tap(moreTowers);
    }
    // Until the sheet has slid over it, the bar may still show a button of the same name.
    RunUntil([] { return !IsSheetOpen() || !FindControl("More Towers"); }, kSettleSeconds);
    return Reach(NameOf(type));
}

void Driver::Place(TowerType type, Cell cell) {
    // A message may have kept an earlier attempt from putting its tower down.
    CancelPlacement();
    hand.PickUp(ReachTowerButton(type));
    hand.PutDown(cell);
    if (TowerAt(cell)) return;

    CancelPlacement();
    throw Refusal(fmt::format("no tower can stand on {} {}", cell.x, cell.y));
}

// Over a cell that would cut a path the cursor stays, until it is put down off the board.
void Driver::CancelPlacement() {
    if (MouseZoneController::isCreatingTowerPhase()) hand.Tap({1, Screen::Get().height - 1});
}

void Driver::Select(Entity tower, Cell cell) {
    // With the sheet or the sale's question in front of the panel, nothing on it could be pressed.
    RunUntil([] { return !IsSheetOpen(); }, kSettleSeconds);
    if (FindControl("Cancel Sale")) Press("Cancel Sale");
    if (Game::selectedTower.entity == tower) return;
    // A dialog on its way out still holds the presses that land on it.
    if (!RunUntil([&] { return !IsCovered(cell); }, kSettleSeconds)) throw Refusal("the interface covers the tower");
    hand.Tap(ScreenPointOf(cell));
    if (Game::selectedTower.entity != tower) throw Refusal("the tower cannot be selected");
}

}  // namespace hexward
