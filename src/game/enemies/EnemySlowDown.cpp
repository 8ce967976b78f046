/*
 * Advances the timers of slowed enemies, and leaves restoring the speed to a command at the end of
 * the simulation. That command looks the enemy up again, since it may have changed or gone by
 * then.
 */
#include "game/enemies/EnemySlowDown.h"

#include "engine/ecs/CommandBuffer.h"
#include "game/model/Components.h"
#include "game/model/Tags.h"

namespace hexward {
namespace {

bool HasRunOut(const EnemySlowDownComponent& slowDown) {
    return slowDown.timer > slowDown.slowDownTime;
}

void EndSlowDown(World& world, Entity enemy) {
    const auto* slowDown = world.Find<EnemySlowDownComponent>(enemy);
    // A hit later in the frame may have renewed it.
    if (!slowDown || !HasRunOut(*slowDown)) return;
    if (auto* info = world.Find<EnemyInfo>(enemy)) info->speed = slowDown->realSpeed;
    // This takes the enemy out of Update's query, so its speed is restored only once.
    world.Remove<EnemySlowDownComponent>(enemy);
}

}  // namespace

void EnemySlowDown::Update(World& world, float dt) {
    for (auto [entity, slowDown] : world.Query<EnemySlowDownComponent>().With<TagEnemy>()) {
        slowDown.timer += dt;
        if (!HasRunOut(slowDown)) continue;
        EndSimulationCommandBuffer::Get().Record([enemy = entity](World& later) { EndSlowDown(later, enemy); });
    }
}

}  // namespace hexward
