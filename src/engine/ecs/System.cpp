#include "engine/ecs/System.h"

#include "engine/core/Log.h"
#include "engine/ecs/CommandBuffer.h"

namespace hexward {

void SystemGroup::Update(World& world, float dt) {
    for (const Member& member : members) {
        if (member.system->enabled) Guarded(member.name, [&] { member.system->Update(world, dt); });
    }
}

void FixedStepGroup::Update(World& world, float dt) {
    // The slack keeps a frame of exactly three steps from rounding down to two.
    constexpr double kSlack = 1e-6;
    for (unspent += dt; unspent + kSlack >= kStep; unspent -= kStep) {
        SystemGroup::Update(world, kStep);
        EndFixedStepCommandBuffer::Get().Playback(world);
    }
}

void SimulationGroup::Update(World& world, float dt) {
    SystemGroup::Update(world, dt);
    EndSimulationCommandBuffer::Get().Playback(world);
}

}  // namespace hexward
