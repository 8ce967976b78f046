/*
 * Fills a bar by its own clock while a tower is upgraded. Begin ties it to the tower and to the
 * events that hide or remove it, and TowerLoaderManager shows it again on selection.
 */
#include "game/hud/TowerLoaderController.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "game/model/GameEvents.h"

namespace hexward {

void TowerLoaderController::Load(const Fields& fields) {
    fields.Require("progres", progres);
    fields.Require("progresText", progresText);
}

void TowerLoaderController::Begin(Entity upgraded, int durationMs) {
    tower = upgraded;
    // Integer division drops the rest: 4700 ms makes a bar of 4 seconds, which then stays full
    // until the upgrade completes.
    const int wholeSeconds = durationMs / 1000;
    durationSeconds = static_cast<float>(wholeSeconds);

    GameEvents::selectTower.Subscribe(*this, [this](Entity selected) {
        if (selected != tower) Hide();
    });
    GameEvents::unselectTower.Subscribe(*this, [this](Empty) { Hide(); });
    GameEvents::levelUp.Subscribe(*this, [this](const TowerUpgrade& upgrade) {
        if (upgrade.entity == tower && upgrade.state == LevelUpState::COMPLEAT) Object().Destroy();
    });
}

void TowerLoaderController::Update() {
    timer += Clock::Get().DeltaTime();
    // A tower that was sold meanwhile never reports its completion.
    if (timer >= durationSeconds + 1) Object().Destroy();

    // One second into 4 gives 0.25, or "25%". A duration of 0 takes the other branch and is never
    // divided by.
    const float share = timer < durationSeconds ? timer / durationSeconds : 1;
    progres->extraSize = {share * Object().Get<UiRect>().Width(), PROGRES_HEIGHT};
    progresText->text = std::to_string(static_cast<int>(share * 100)) + "%";
}

}  // namespace hexward
