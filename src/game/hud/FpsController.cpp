/*
 * Keeps the latest frame rates in a ring and writes the current rate and the mean of the ring to
 * two labels.
 */
#include "game/hud/FpsController.h"

#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Fields.h"
#include "game/model/Game.h"

#include <numeric>

namespace hexward {

void FpsController::Load(const Fields& fields) {
    fields.Require("actual", actual);
    fields.Require("avg", avg);
}

void FpsController::Start() {
    Game::fps = Game::IsOn(GameSetting::FPS);
    Object().SetActive(Game::fps);
}

void FpsController::Update() {
    const float seconds = Clock::Get().UnscaledDeltaTime();
    // Without elapsed time there is no rate, and the division below would be by 0.
    if (seconds <= 0) return;

    const float fps = 1 / seconds;
    // The index wraps, so the 151st frame overwrites the first.
    LastFps[framesPassed++ % LastFps.size()] = fps;
    const double total = std::accumulate(LastFps.begin(), LastFps.end(), 0.0);
    actual->text = "FPS: " + std::to_string(TruncateToInt(fps));
    avg->text = "avg:" + std::to_string(TruncateToInt(total / static_cast<double>(LastFps.size())));
}

}  // namespace hexward
