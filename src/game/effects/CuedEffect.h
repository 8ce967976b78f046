// A weapon effect that leaves its timing to its look, which raises two events a run: to act, and when it is over.
#pragma once

#include "game/effects/VFXSleep.h"

namespace hexward {

class CuedEffect : public VFXSleep {
protected:
    virtual void OnFirstCue() = 0;
    virtual void OnLastCue() = 0;

private:
    void OnCreate() override;
    void onReceiveEvent();

    bool hasActed = false;
};

}  // namespace hexward
