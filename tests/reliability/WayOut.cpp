#include "reliability/WayOut.h"

#include "engine/data/Resources.h"
#include "engine/scene/Scenes.h"
#include "game/dialogs/DialogService.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "game/model/ScriptablePlanet.h"
#include "playtest/Driver.h"
#include "reliability/Rules.h"

namespace hexward {
namespace {

// Enough for a message about every tower and every upgrade, one on top of the other.
constexpr int kMostSteps = 60;
// Longer than any dialog takes to come or go.
constexpr double kSettleSeconds = 1.2;

std::optional<Vec2> PlaceToPress(std::string_view name) {
    const auto control = FindControl(name);
    return control && control->interactable ? std::optional(control->screenRect.Centre()) : std::nullopt;
}

bool IsInMainMenu() {
    return Scenes::Get().ActiveName() == "Menu" && !Game::dialogService->isSomeDialogOpen() &&
           PlaceToPress("Start Game");
}

}  // namespace

void StepBack(Hand& hand) {
    // By name, and by what the player reads on it.
    for (const char* name : {"Confirm", "Exit", "Menu", "Close", "Back"}) {
        if (const auto place = PlaceToPress(name)) return hand.Tap(*place);
    }
    if (const auto handle = PlaceToPress("Handle")) return hand.Drag(*handle, {handle->x, 0});
    hand.PressEscape();
}

void ReturnToMainMenu(Driver& player) {
    for (int steps = 0; player.Wait(kSettleSeconds), !IsInMainMenu(); ++steps) {
        Require(steps < kMostSteps, "every screen can be left");
        StepBack(player.hand);
    }
}

void EnterFirstLevel(Driver& player) {
    const auto easy = Resources::Get().LoadData("Levels/BasicMode/Easy").As<ScriptablePlanet>();
    player.Tap("Start Game");
    player.Tap("Easy");
    player.Tap(easy.planets.at(0).levels.at(0)->levelName);
    Require(player.RunUntil([] { return GameEvents::isGameLoaded.Value(); }, 10), "the menu leads into a level");
}

}  // namespace hexward
