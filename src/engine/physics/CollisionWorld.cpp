/*
 * Answers which bodies a ray, a sphere or another body touches, as they stood at the last Rebuild.
 * Rebuild files each body in the grid of its group; a question marks indices through Mark, then
 * TakeMarked turns them into entities and empties the set. The questions share `marks`, so one
 * must end before the next begins.
 */
#include "engine/physics/CollisionWorld.h"

#include "engine/ecs/World.h"

namespace hexward {

void CollisionWorld::Rebuild(World& world) {
    for (Group& group : groups) group.grid.Clear();
    const std::size_t size = world.IndexLimit();
    // Slots are emptied so that bodies gone since the last step fail the check in
    // FindTriggerPartners. `places` may keep stale entries, as it is read only for bodies filed
    // below.
    bodies.assign(size, {});
    places.resize(size);
    marks.Resize(size);
    taken.resize(size);

    for (auto [entity, collider, transform] : world.Query<Collider, LocalTransform>()) {
        if (!collider.shape) continue;
        const Vec2 centre{transform.position};
        const float radius = std::max(collider.shape->radius * transform.scale, 0.0f);
        // One part that is not finite makes the sum so too; let in, it would spoil the bounds of
        // the whole grid.
        if (!std::isfinite(centre.x + centre.y + radius)) continue;
        const std::uint32_t group = GroupFor(*collider.shape);
        // Taken only after GroupFor, which may move the groups when it adds one.
        CircleGrid& grid = groups[group].grid;
        bodies[entity.index] = entity;
        places[entity.index] = {group, static_cast<std::uint32_t>(grid.Circles().size())};
        grid.Add({centre, radius, entity.index});
    }
}

std::uint32_t CollisionWorld::GroupFor(const SphereShape& shape) {
    for (std::uint32_t group = 0; group < groups.size(); ++group) {
        if (groups[group].filter == shape.filter && groups[group].isTrigger == shape.isTrigger) return group;
    }
    groups.push_back({shape.filter, shape.isTrigger, {}});
    return static_cast<std::uint32_t>(groups.size() - 1);
}

void CollisionWorld::CastRay(Vec3 from, Vec3 to, CollisionFilter filter, std::vector<Entity>& hits) {
    Mark({from, to, 0}, filter, false);
    TakeMarked(hits);
}

void CollisionWorld::CastSphere(Vec3 from, float radius, Vec3 direction, float distance, CollisionFilter filter,
                                std::vector<Entity>& hits) {
    // `direction` is used at its own length: length 2 and distance 3 sweep 6 units.
    Mark({from, from + direction * distance, std::max(radius, 0.0f)}, filter, false);
    TakeMarked(hits);
}

void CollisionWorld::FindTriggerPartners(Entity body, std::vector<Entity>& partners) {
    if (!body || body.index >= bodies.size() || bodies[body.index] != body) return partners.clear();
    const Group& group = groups[places[body.index].group];
    const CircleGrid::Circle circle = group.grid.Circles()[places[body.index].circle];
    // A pair needs at least one trigger, so a body that is none searches only trigger groups.
    // Equal ends make the capsule a still circle.
    Mark({circle.centre, circle.centre, circle.radius}, group.filter, !group.isTrigger);
    marks.Erase(body.index);
    TakeMarked(partners);
}

void CollisionWorld::FindTriggerEvents(std::uint32_t layers, std::vector<TriggerEvent>& events) {
    const auto isWanted = [&](const Group& group) { return (group.filter.belongsTo & layers) != 0; };
    events.clear();
    for (const Group& group : groups) {
        if (!isWanted(group)) continue;
        for (const CircleGrid::Circle& circle : group.grid.Circles()) {
            const Entity a = bodies[circle.id];
            FindTriggerPartners(a, scratch);
            for (const Entity b : scratch) {
                // When both bodies are wanted, each can find the other, so only the lower one
                // reports the pair. An unwanted partner gets no turn as `a`, so its pair is kept
                // whatever the order.
                if (a < b || !isWanted(groups[places[b.index].group])) events.push_back({a, b});
            }
        }
    }
}

void CollisionWorld::Mark(const Capsule& capsule, CollisionFilter filter, bool triggersOnly) {
    for (Group& group : groups) {
        if (filter.Meets(group.filter) && (group.isTrigger || !triggersOnly)) group.grid.MarkTouching(capsule, marks);
    }
}

void CollisionWorld::TakeMarked(std::vector<Entity>& found) {
    Entity* end = taken.data();
    marks.Drain([&end, body = bodies.data()](std::size_t index) { *end++ = body[index]; });
    found.assign(taken.data(), end);
}

}  // namespace hexward
