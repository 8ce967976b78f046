// A weapon effect that streams particles, and takes a while to fade once it stops.
#pragma once

#include "game/effects/VFXSleep.h"

namespace hexward {

class VFXBase : public VFXSleep {
public:
    // At 0 it stops.
    void ParticleCount(int count) { visualEffect->SetInt("Count", count); }
    // How long the fading takes.
    virtual int GetDisableEffectTimeOutMs() const = 0;
};

}  // namespace hexward
