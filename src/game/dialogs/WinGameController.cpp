/*
 * Shows the score and playing time of a won level, appearing without an animation and sliding out
 * at the bottom.
 */
#include "game/dialogs/WinGameController.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Fields.h"

#include <fmt/core.h>

namespace hexward {

void WinGameController::Load(const Fields& fields) {
    Dialog::Load(fields);
    fields.Require("score", score);
    fields.Require("time", time);
}

void WinGameController::Start() {
    audioShow = "win";
    audioHide.clear();
    animationShow = {.disabled = true};
    animationHide = {AnimationType::TO_BOTTOM, Ease::easeInOutCubic, 0.5f};
    Dialog::Start();
}

// Under an hour it shows minutes and seconds, from then on hours and minutes: 125 seconds give
// "02m 05s", and 3725 give "01h 02m" with the last 5 seconds left out.
void WinGameController::SetGameTime(double seconds) {
    const int whole = TruncateToInt(seconds);
    const int hours = whole / 3600 % 24;
    const int minutes = whole / 60 % 60;
    time->text =
        hours < 1 ? fmt::format("{:02}m {:02}s", minutes, whole % 60) : fmt::format("{:02}h {:02}m", hours, minutes);
}

}  // namespace hexward
