/*
 * Fills in the level and the bar once, in Start, from what PlayerDataService holds then.
 */
#include "game/menu/MenuLevelController.h"

#include "engine/scene/Fields.h"
#include "game/services/PlayerDataService.h"

#include <fmt/core.h>

#include <algorithm>

namespace hexward {

void MenuLevelController::Load(const Fields& fields) {
    fields.Require("progressRect", progressRect);
    fields.Require("progressImage", progressImage);
    fields.Require("level", level);
}

void MenuLevelController::Start() {
    level->text = fmt::format("level {}", PlayerDataService::GetActualLevel());
    const float span = PlayerDataService::GetTotalXpForNextLevel();
    // With 50 XP and a span of 200 the bar is a quarter full. A span of 0 is replaced by 1, and
    // negative XP gives an empty bar.
    const float ratio = std::max(PlayerDataService::GetActualXP() / (span == 0 ? 1 : span), 0.0f);
    progressRect->Object().scale = {ratio, 1, 1};
    // Undoes the squeeze for the bar's rounded ends.
    progressImage->pixelsPerUnitMultiplier = ratio;
}

}  // namespace hexward
