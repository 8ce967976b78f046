// Sees to it that a level has its fixed-step group.
#pragma once

#include "engine/ecs/System.h"
#include "engine/scene/Behaviour.h"

namespace hexward {

class Settings : public Behaviour {
    void Start() override {
        if (!FixedStepGroup::Find()) SimulationGroup::Get().Add<FixedStepGroup>("FixedStepGroup");
    }
};

}  // namespace hexward
