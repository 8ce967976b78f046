// Counts and shows the lives. It has no floor: the spawner decides when the game is over.
#pragma once

#include "engine/ui/Label.h"

namespace hexward {

class LifeController : public Behaviour {
    void Load(const Fields& fields) override;
    void Start() override;
    void SetLife(int value);

    Ref<Label> liveText;
    int life = 0;
};

}  // namespace hexward
