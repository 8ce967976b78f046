// The components that make an entity a body: a circle in the board plane. Bodies pass through each other.
#pragma once

#include "engine/ecs/Entity.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace hexward {

// Two things meet when each belongs to a layer that the other collides with. The default meets everything.
struct CollisionFilter {
    std::uint32_t belongsTo = ~0u;
    std::uint32_t collidesWith = ~0u;

    bool Meets(CollisionFilter other) const { return belongsTo & other.collidesWith && other.belongsTo & collidesWith; }
    bool operator==(const CollisionFilter&) const = default;
};

// Centred on its entity, and scaled with it.
struct SphereShape {
    float radius = 0;
    CollisionFilter filter;
    // An overlap is reported when at least one of the two is a trigger.
    bool isTrigger = false;
};

// The copies of a template share its shape.
struct Collider {
    std::shared_ptr<SphereShape> shape;
};

struct Velocity {
    Vec3 linear{0};
};

enum class ContactState { Undefined, Enter, Stay, Exit };

// One side of a pair: the entity that holds the list is the other.
struct TriggerContact {
    Entity other;
    ContactState state = ContactState::Undefined;
};

// What overlapped the entity in the last step, and what stopped doing so in it, ordered by entity index.
struct TriggerContacts {
    std::vector<TriggerContact> list;
};

}  // namespace hexward
