// Puts a trigger on every health tile, and heals a wounded enemy by one each time it steps onto one.
#pragma once

#include "engine/core/Math.h"
#include "engine/ecs/System.h"

namespace hexward {

class HealthTileSystem : public System {
public:
    HealthTileSystem();

    void Update(World& world, float dt) override;

private:
    // The tile of each of this step's heals.
    std::vector<Vec3> heals;
};

}  // namespace hexward
