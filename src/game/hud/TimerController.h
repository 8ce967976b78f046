// The wave counter, in a ring that fills as the wave or the free time passes. A click skips the free time.
#pragma once

#include "engine/graphics/VisualEffect.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerHandlers.h"
#include "game/model/Records.h"

namespace hexward {

struct RingLook {
    float insideRadius = 0;
    float outsideRadius = 0;
    Vec4 color{0};
};

void Parse(const Data& data, RingLook& look);

class TimerController : public Behaviour, public ClickHandler {
public:
    void OnStartWave(const WaveDTO& wave);
    void OnPointerClick(const PointerEvent& event) override;

private:
    // A full ring, in radians.
    static constexpr float maxArc = 6.28f;

    void Load(const Fields& fields) override;
    void Start() override;
    void Update() override;

    Ref<Label> wavesText;
    Ref<VisualEffect> effect;
    RingLook waveLook;
    RingLook freeTimeLook;

    bool startLoader = false;
    bool isFreeTime = false;
    float timer = 0;
    float durationSeconds = 0;
};

}  // namespace hexward
