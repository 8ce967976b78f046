// The bodies as the last physics step left them, and the questions that can be asked about them.
#pragma once

#include "engine/core/Facility.h"
#include "engine/physics/Bodies.h"
#include "engine/physics/CircleGrid.h"

#include <cstdint>
#include <vector>

namespace hexward {

class World;

struct TriggerEvent {
    Entity a;
    Entity b;
};

// Each question replaces the contents of the list it is given, so a caller that keeps its list never allocates.
// Hits are ordered by entity index. An entity may have been destroyed since the step.
class CollisionWorld : public Facility<CollisionWorld> {
public:
    void Rebuild(World& world);

    // Every body that the segment touches, or that it starts in.
    void CastRay(Vec3 from, Vec3 to, CollisionFilter filter, std::vector<Entity>& hits);
    // Every body that the sphere touches on its way, as seen from above: depth makes no difference.
    void CastSphere(Vec3 from, float radius, Vec3 direction, float distance, CollisionFilter filter,
                    std::vector<Entity>& hits);

    // The other side of every trigger pair that `body` is in.
    void FindTriggerPartners(Entity body, std::vector<Entity>& partners);
    // Every trigger pair with a body of those layers, once, with that body as `a`.
    void FindTriggerEvents(std::uint32_t layers, std::vector<TriggerEvent>& events);

private:
    // Bodies that meet the same things share a grid, so a search skips all that it cannot meet in one test.
    struct Group {
        CollisionFilter filter;
        bool isTrigger = false;
        CircleGrid grid;
    };
    struct Place {
        std::uint32_t group = 0;
        std::uint32_t circle = 0;
    };

    std::uint32_t GroupFor(const SphereShape& shape);
    void Mark(const Capsule& capsule, CollisionFilter filter, bool triggersOnly);
    void TakeMarked(std::vector<Entity>& found);

    std::vector<Group> groups;
    // These three go by entity index. Reading the marks in order sorts the hits for free.
    std::vector<Entity> bodies;
    std::vector<Place> places;
    IndexSet marks;
    // Has room for every body, so that gathering the hits needs no check for each.
    std::vector<Entity> taken;
    std::vector<Entity> scratch;
};

}  // namespace hexward
