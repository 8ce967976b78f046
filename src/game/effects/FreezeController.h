// The frost tower's burst, which slows everything in a narrow fan of rays and hurts nothing.
#pragma once

#include "game/effects/BaseVFXFlameFreeze.h"

namespace hexward {

class FreezeController : public BaseVFXFlameFreeze {
public:
    static void HandleEffect(const BaseEffectDTO& effect);

    int GetDisableEffectTimeOutMs() const override { return 800; }

private:
    void OnHandleRayCast() override;
    // The fan of side rays.
    void collisionN(Quat facing);
    void ChillAlong(Quat facing);

    // As it was when the burst began.
    FreezeComponent freeze;
};

}  // namespace hexward
