/*
 * Kills add time and, at a full timer, raise the multiplier; passing time drains the timer, then
 * the grace period, and then lowers the multiplier.
 */
#include "game/hud/Combo.h"

#include "engine/core/Numbers.h"

#include <algorithm>
#include <cmath>

namespace hexward {
namespace {

constexpr float kGraceShare = 0.25f;

}  // namespace

int Combo::getTimer(int index) {
    return TruncateToInt(100 / (2 * static_cast<float>(index) + 50) * 10);
}

// Needs an index of at least 1, as the logarithm of 0 is infinite. Index 1 gives 1 * 3 = 3, index
// 2 gives 2 * 4 = 8.
int Combo::getEnemiesCount(int index) {
    return TruncateToInt(std::log2(2.0 * index) * std::log2(8.0 * index));
}

void Combo::AddKill() {
    timer += timePerOneEnemie;
    // Before the first kill all times are 0, so that kill passes this test and raises the
    // multiplier to 1.
    if (timer < allTime) return;
    Rearm(SaturatingAdd(multiple, 1));
    timer = timePerOneEnemie;
}

void Combo::Advance(float dt) {
    inGrace = timer <= 0;
    if (!inGrace) {
        timer -= dt;
    } else if (extraTime > 0) {
        extraTime -= dt;
    } else if (multiple >= 2) {
        Rearm(multiple - 1);
        timer = allTime;
        inGrace = false;
    }
}

float Combo::Fill() const {
    return allTime > 0 ? std::max((inGrace ? extraTime : timer) / allTime, 0.f) : 0;
}

void Combo::Rearm(int newMultiple) {
    multiple = newMultiple;
    allTime = static_cast<float>(getTimer(multiple));
    extraTime = allTime * kGraceShare;
    timePerOneEnemie = allTime / static_cast<float>(getEnemiesCount(multiple));
}

}  // namespace hexward
