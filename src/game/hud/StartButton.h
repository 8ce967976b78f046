// Gives way to the wave ring once the first wave begins.
#pragma once

#include "game/hud/TimerController.h"

namespace hexward {

class StartButton : public Behaviour {
    void Load(const Fields& fields) override;
    void Start() override;

    Ref<TimerController> wavesView;
};

}  // namespace hexward
