/*
 * Casts the rays one after another, gathering each ray's hits before appending them to its list.
 */
#include "game/services/RaycastService.h"

#include "engine/physics/CollisionWorld.h"

#include <stdexcept>

namespace hexward {

void RaycastService::ScheduleBatchRayCast(CollisionWorld& world, std::span<const Ray> inputs,
                                          std::span<std::vector<Entity>> results) {
    // Tested before the first cast, so a refusal leaves every list as it was.
    if (results.size() < inputs.size()) throw std::invalid_argument("every ray needs a list for its hits");
    std::vector<Entity> hits;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        world.CastRay(inputs[i].from, inputs[i].to, inputs[i].filter, hits);
        results[i].insert(results[i].end(), hits.begin(), hits.end());
    }
}

}  // namespace hexward
