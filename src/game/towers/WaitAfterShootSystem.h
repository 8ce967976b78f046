// Lets a tower turn again once it has held still for long enough after a shot.
#pragma once

#include "engine/ecs/CommandBuffer.h"
#include "engine/ecs/System.h"

namespace hexward {

class WaitAfterShootSystem : public System {
public:
    void Update(World& world, float dt) override;

private:
    CommandBuffer commands;
};

}  // namespace hexward
