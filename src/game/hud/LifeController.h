// Counts and shows the lives. The count has no floor, for the spawner decides when the game is over; what is shown
// stops at 0.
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
