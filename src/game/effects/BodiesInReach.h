// The question that every area weapon asks.
#pragma once

#include "engine/physics/CollisionWorld.h"

namespace hexward {

// Fills `hits` with the bodies that a circle on the board touches.
inline void FindBodiesInReach(Vec3 centre, float radius, CollisionFilter filter, std::vector<Entity>& hits) {
    CollisionWorld::Get().CastSphere(centre, radius, Vec3{0, 0, 1}, radius, filter, hits);
}

}  // namespace hexward
