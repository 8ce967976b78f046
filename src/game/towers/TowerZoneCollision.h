// Targeting: each tower keeps its enemy while that is in its zone and worth a shot, and otherwise picks another.
#pragma once

#include "engine/ecs/System.h"

namespace hexward {

class TowerZoneCollision : public System {
public:
    void Update(World& world, float dt) override;
};

}  // namespace hexward
