// The two systems that open each fixed step.
#pragma once

#include "engine/ecs/System.h"
#include "engine/physics/Bodies.h"

#include <vector>

namespace hexward {

// Moves the bodies by their velocities, and rebuilds the collision world.
class PhysicsStep : public System {
public:
    void Update(World& world, float dt) override;
};

// Brings every contact list up to date.
class TriggerContactTracker : public System {
public:
    void Update(World& world, float dt) override;

private:
    std::vector<Entity> touching;
    std::vector<TriggerContact> merged;
};

}  // namespace hexward
