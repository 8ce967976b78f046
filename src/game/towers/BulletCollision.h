// Lands each homing bullet that has reached its own enemy, and sets off whatever it carries.
#pragma once

#include "engine/ecs/System.h"
#include "engine/physics/CollisionWorld.h"
#include "game/model/Records.h"

#include <vector>

namespace hexward {

class BulletCollision : public System {
public:
    void Update(World& world, float dt) override;

private:
    void Land(World& world, Entity entity, Entity target);

    std::vector<TriggerEvent> events;
    std::vector<BulletCollisionDTO> hits;
};

}  // namespace hexward
