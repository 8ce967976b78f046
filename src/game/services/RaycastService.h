// Casts a batch of rays against the collision world.
#pragma once

#include "engine/physics/Bodies.h"

#include <span>

namespace hexward {

class CollisionWorld;

namespace RaycastService {

struct Ray {
    Vec3 from{0};
    Vec3 to{0};
    CollisionFilter filter;
};

// Appends the hits of each ray to the list with the same index. The batch is complete when the call returns.
void ScheduleBatchRayCast(CollisionWorld& world, std::span<const Ray> inputs, std::span<std::vector<Entity>> results);

}  // namespace RaycastService
}  // namespace hexward
