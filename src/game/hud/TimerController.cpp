/*
 * Runs the ring around the wave counter. OnStartWave takes a wave's figures and look and empties
 * the ring, and Update then fills it frame by frame until the duration has passed. Selecting a
 * tower switches the effect off, while the timer runs on, so the ring comes back at the right
 * place.
 */
#include "game/hud/TimerController.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "game/model/GameEvents.h"

namespace hexward {

// The same key names serve as the effect's property names in OnStartWave.
void Parse(const Data& data, RingLook& look) {
    Parse(data["InsideRadius"], look.insideRadius);
    Parse(data["OutsideRadius"], look.outsideRadius);
    Parse(data["Color"], look.color);
}

void TimerController::Load(const Fields& fields) {
    fields.Require("wavesText", wavesText);
    fields.Require("effect", effect);
    fields.Require("waveLook", waveLook);
    fields.Require("freeTimeLook", freeTimeLook);
}

void TimerController::Start() {
    GameEvents::wave.Subscribe(*this, [this](const WaveDTO& wave) { OnStartWave(wave); });
    GameEvents::selectTower.Subscribe(*this, [this](Entity) { effect->SetEnabled(false); });
    GameEvents::unselectTower.Subscribe(*this, [this](Empty) { effect->SetEnabled(true); });
}

void TimerController::OnStartWave(const WaveDTO& wave) {
    isFreeTime = wave.isFreeTime;
    timer = 0;
    durationSeconds = wave.durationSeconds;
    startLoader = true;
    wavesText->text = std::to_string(wave.actualWave) + "/" + std::to_string(wave.allWaves);

    const RingLook& look = isFreeTime ? freeTimeLook : waveLook;
    effect->SetFloat("InsideRadius", look.insideRadius);
    effect->SetFloat("OutsideRadius", look.outsideRadius);
    effect->SetVector("Color", look.color);
    effect->SetFloat("Arc", 0);
}

void TimerController::Update() {
    if (!startLoader) return;
    timer += Clock::Get().DeltaTime();
    startLoader = timer < durationSeconds;
    // Five seconds into a wave of 20, the arc is 5 / 20 * 6.28 = 1.57. The last step writes the
    // full arc, and a duration of 0 goes straight there without a division.
    effect->SetFloat("Arc", startLoader ? timer / durationSeconds * maxArc : maxArc);
}

void TimerController::OnPointerClick(const PointerEvent&) {
    if (!isFreeTime) return;
    // Cleared before publishing, so that a second click does nothing until another free time
    // starts.
    isFreeTime = false;
    GameEvents::breakFreeTime.Publish(true);
}

}  // namespace hexward
