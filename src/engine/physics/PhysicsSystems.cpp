#include "engine/physics/PhysicsSystems.h"

#include "engine/ecs/World.h"
#include "engine/physics/CollisionWorld.h"

namespace hexward {
namespace {

// Both inputs are in entity order, so one pass over them tells newcomers, stayers and leavers apart.
void Merge(const std::vector<TriggerContact>& before, const std::vector<Entity>& touching,
           std::vector<TriggerContact>& merged) {
    merged.resize(before.size() + touching.size());
    auto out = merged.begin();
    auto next = touching.begin();
    for (const TriggerContact& contact : before) {
        if (contact.state == ContactState::Exit) continue;
        if (next != touching.end() && *next != contact.other) [[unlikely]] {
            while (next != touching.end() && *next < contact.other) *out++ = {*next++, ContactState::Enter};
        }
        const bool stays = next != touching.end() && *next == contact.other;
        *out++ = {contact.other, stays ? ContactState::Stay : ContactState::Exit};
        next += stays;
    }
    while (next != touching.end()) *out++ = {*next++, ContactState::Enter};
    merged.erase(out, merged.end());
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
        Merge(contacts.list, touching, merged);
        contacts.list.swap(merged);
    }
}

}  // namespace hexward
