#include "engine/physics/PhysicsSystems.h"

#include "engine/ecs/World.h"
#include "engine/physics/CollisionWorld.h"

#include <span>

namespace hexward {
namespace {

// Both inputs are in entity order, so one pass over them tells newcomers, stayers and leavers apart. There must be room
// for both at `out`; returns the end of what was written there.
TriggerContact* Merge(std::span<const TriggerContact> before, std::span<const Entity> touching, TriggerContact* out) {
    auto next = touching.begin();
    for (const TriggerContact& contact : before) {
        if (contact.state == ContactState::Exit) continue;
        if (next != touching.end() && *next == contact.other) [[likely]] {
            *out++ = {*next++, ContactState::Stay};
            continue;
        }
        while (next != touching.end() && *next < contact.other) *out++ = {*next++, ContactState::Enter};
        const bool stays = next != touching.end() && *next == contact.other;
        *out++ = {contact.other, stays ? ContactState::Stay : ContactState::Exit};
        next += stays;
    }
    while (next != touching.end()) *out++ = {*next++, ContactState::Enter};
    return out;
}

}  // namespace

void PhysicsStep::Update(World& world, float dt) {
    for (auto [entity, velocity, transform] : world.Query<Velocity, LocalTransform>()) {
        transform.position += velocity.linear * dt;
    }
    CollisionWorld::Get().Rebuild(world);
}

void TriggerContactTracker::Update(World& world, float) {
    for (auto [entity, contacts] : world.Query<TriggerContacts>()) {
        CollisionWorld::Get().FindTriggerPartners(entity, touching);
        merged.resize(std::max(merged.size(), contacts.list.size() + touching.size()));
        TriggerContact* end = Merge(contacts.list, touching, merged.data());
        contacts.list.clear();
        contacts.list.insert(contacts.list.end(), merged.data(), end);
    }
}

}  // namespace hexward
