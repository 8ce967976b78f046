#include "game/menu/LevelPanelController.h"

#include "engine/data/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "game/dialogs/Dialog.h"
#include "game/menu/PlanetController.h"
#include "game/model/ScriptablePlanet.h"

#include <fmt/core.h>

namespace hexward {
namespace {

constexpr double kSpinSeconds = 0.6;
constexpr double kSpinnerFadeSeconds = 0.5;

}  // namespace

void LevelPanelController::Load(const Fields& fields) {
    fields.Require("content", content);
    fields.Require("close", close);
    fields.Require("header", header);
    fields.Require("levelPanelAnimator", levelPanelAnimator);
    fields.Require("spinnerPanelAnimator", spinnerPanelAnimator);
    fields.ThenCheck([this] {
        for (const Animator* animator : {levelPanelAnimator.Get(), spinnerPanelAnimator.Get()}) {
            for (const char* state : {"show", "hide"}) animator->RequireState(state);
        }
        // The planets come only when the panel has come in.
        levelPanelAnimator->RequireEnding("show", "LevelPanelController", "ShowSpinner");
        levelPanelAnimator->RequireUndoing("hide", "show");
    });
}

std::string LevelPanelController::Unusable() const {
    if (const std::string lacking = LacksButtonFor(*this, {"OnOpen", "HideLevel"}); !lacking.empty()) {
        return lacking + SceneObject::SearchedNote(Object().SearchedMakers());
    }
    // Where the panel stands once it has come in, with the close button that it then shows.
    const auto looks = levelPanelAnimator->Looks();
    levelPanelAnimator->Settle("show");
    const std::string closed = close->Unpressable();
    // The planets are swiped and tapped where the carousel that holds them is.
    const SceneObject* carousel = content->Object().Parent();
    const std::string hidden = carousel ? Unpressable(*carousel, "carousel", true) : std::string();
    Animator::Restore(looks);
    if (!closed.empty()) {
        return fmt::format("once the panel has come in, its close \"{}\" cannot be pressed: {}{}", close->Object().name,
                           closed, close->Object().Makers());
    }
    if (!hidden.empty()) {
        return fmt::format("once the panel has come in, its planets cannot be reached: {}{}", hidden,
                           carousel->Makers());
    }
    // Each planet takes a cell of the content, side by side.
    const auto* cells = content->Object().Find<GridLayout>();
    if (!cells || !(cells->cellSize.x >= kFingerSize && cells->cellSize.y >= kFingerSize)) {
        return fmt::format(
            "the planets' content \"{}\" needs a GridLayout whose cells a finger can tap, {} by {} at "
            "least{}",
            content->Object().name, kFingerSize, kFingerSize, content->Object().Makers());
    }
    return {};
}

void LevelPanelController::ShowControls(bool shown) {
    close->Object().SetActive(shown);
    header->SetActive(shown);
}

void LevelPanelController::ShowSpinner() {
    spinnerPanelAnimator->Play("show");
    Run(*this, Load());
    close->interactable = false;
    ShowControls(true);
}

Task<> LevelPanelController::Load() {
    // Whatever is wrong with the planets, the spinner must end and the close button come back.
    Guarded("Loading the planets", [this] { AddPlanets(); });
    const auto count = static_cast<float>(content->Object().GetChildren().size());
    content->extraSize = {count * Canvas::kWidth - 1, 0};

    co_await Seconds(kSpinSeconds);
    HideSpinner();
    co_await Seconds(kSpinnerFadeSeconds);

    for (const auto& planet : content->Object().GetChildren()) planet->SetActive(true);
    close->interactable = true;
    state.Publish(LevelPanelState::LOADED);
}

void LevelPanelController::AddPlanets() {
    const Data data = Resources::Get().LoadData("Levels/Planets");
    const auto asset = data.As<ScriptablePlanet>();
    // Each is asked for its planet's controller: one that makes none is told of by the entry that names it, at once.
    // And each is laid out where it will stand, so that a planet that could not be pressed is told of before any shows.
    const auto entries = data["planets"].Items();
    for (std::size_t i = 0; i < asset.planets.size(); ++i) {
        asset.planets[i].planetPrefab.RequireAtTop<PlanetController>(entries[i]["planetPrefab"]);
        asset.planets[i].planetPrefab.CheckScreenIn(content->Object());
    }
    for (const Planet& planet : asset.planets) {
        SceneObject& object = planet.planetPrefab.Instantiate(content->Object());
        object.SetActive(false);
        object.Get<PlanetController>().SetLevels(planet.levels);
    }
}

void LevelPanelController::HideLevel() {
    state.Publish(LevelPanelState::CLOSED);
    ShowControls(false);
    content->Object().DestroyChildren();
    levelPanelAnimator->Play("hide");
}

}  // namespace hexward
