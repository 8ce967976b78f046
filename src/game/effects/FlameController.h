// The flame tower's burst, which burns everything along one ray at every interval.
#pragma once

#include "game/effects/BaseVFXFlameFreeze.h"

namespace hexward {

class FlameController : public BaseVFXFlameFreeze {
public:
    static void HandleEffect(const BaseEffectDTO& effect);

    int GetDisableEffectTimeOutMs() const override { return 200; }
    void setBlueColor(bool isBlue) { visualEffect->SetBool("isG2", isBlue); }
    void fireCount(int count);

private:
    void OnHandleRayCast() override;

    // As it was when the burst began.
    FlameComponent flame;
};

}  // namespace hexward
