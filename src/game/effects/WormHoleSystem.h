// Draws the living enemies around each open wormhole to its centre, and lets them walk on once it has closed.
#pragma once

#include "engine/ecs/Entity.h"
#include "engine/ecs/System.h"

#include <vector>

namespace hexward {

class WormHoleSystem : public System {
public:
    void Update(World& world, float dt) override;

private:
    struct Pull {
        Entity enemy;
        Entity wormHole;
        Vec3 position;
        float scale;
    };

    void PlanPulls(World& world, Entity wormHole, float dt);
    void ApplyPulls(World& world) const;
    void Release(World& world) const;

    std::vector<Entity> wormHoles;
    std::vector<Entity> hits;
    // This frame's, one to an enemy, and by entity index who has one.
    std::vector<Pull> pulls;
    std::vector<bool> isPulled;
};

}  // namespace hexward
