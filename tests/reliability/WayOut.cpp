#include "reliability/WayOut.h"

#include "engine/data/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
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

// Where a control shows the cross that closes, which a player finds by its look whatever the control is named.
std::optional<Vec2> PlaceOfAWayOut() {
    for (const Control& control : Canvases::Get().Controls()) {
        if (!control.reachable || !control.interactable || !control.object) continue;
        bool cross = false;
        control.object->ForEachInTree([&](SceneObject& part) {
            const Image* image = part.Find<Image>();
            cross = cross || (image && image->sprite.Path() == "Sprites/Icons/close");
        });
        if (cross) return control.screenRect.Centre();
    }
    return std::nullopt;
}

bool IsInMainMenu() {
    return Scenes::Get().ActiveName() == "Menu" && !Game::dialogService->isSomeDialogOpen() &&
           PlaceToPress("Start Game");
}

}  // namespace

std::optional<Control> ShowingText(std::string_view text) {
    const std::vector<std::string> shown = Canvases::Get().VisibleTexts();
    if (std::ranges::find(shown, text) == shown.end()) return std::nullopt;
    for (const Control& control : Canvases::Get().Controls()) {
        SceneObject* object = control.object.Get();
        if (!control.reachable || !object) continue;
        bool showing = control.caption == text;
        object->ForEachInTree([&](const SceneObject& part) {
            const auto* label = part.Find<Label>();
            showing = showing || (label && label->text == text);
        });
        if (showing) return control;
    }
    return std::nullopt;
}

void TapLevel(Driver& player, const std::string& name) {
    player.RunUntil([&] { return FindControl(name) || ShowingText(name); }, kSettleSeconds);
    if (FindControl(name) || !ShowingText(name)) return player.Tap(name);
    // As the driver does, once the list has come to rest.
    player.Wait(kSettleSeconds);
    const auto row = ShowingText(name);
    if (!row || !row->interactable) return player.Tap(name);
    player.hand.Tap(row->screenRect.Centre());
    // The next command is meant for the level that the tap leads to.
    if (Scenes::Get().IsLoadRequested()) player.Step();
}

void StepBack(Hand& hand) {
    // By name, and by what the player reads on it.
    for (const char* name : {"Confirm", "Exit", "Menu", "Close", "Back"}) {
        if (const auto place = PlaceToPress(name)) return hand.Tap(*place);
    }
    if (const auto icon = PlaceOfAWayOut()) return hand.Tap(*icon);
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
    TapLevel(player, easy.planets.at(0).levels.at(0)->levelName);
    Require(player.RunUntil([] { return GameEvents::isGameLoaded.Value(); }, 10), "the menu leads into a level");
}

}  // namespace hexward
