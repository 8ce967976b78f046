// Turns the background's hue from blue towards red, a step with each wave.
#pragma once

#include "engine/graphics/Backdrop.h"
#include "engine/reactive/Task.h"
#include "game/model/Records.h"

namespace hexward {

class ChangeColorByLevel : public Behaviour {
    // The hue before the first wave, in degrees.
    static constexpr int H = 228;

    void Load(const Fields& fields) override;
    void Start() override;
    void OnWave(const WaveDTO& wave);
    Task<> Blend(Color target, float seconds);
    Material& Mat() const { return backdrop->material; }

    Color startColor;
    Ref<Backdrop> backdrop;
};

}  // namespace hexward
