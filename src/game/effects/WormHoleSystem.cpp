#include "game/effects/WormHoleSystem.h"

#include "engine/ecs/CommandBuffer.h"
#include "game/effects/BodiesInReach.h"
#include "game/model/Components.h"
#include "game/model/Tags.h"
#include "game/services/EnemyService.h"

#include <algorithm>

namespace hexward {
namespace {

constexpr float kReachInRadii = 2;
// Shares of the remaining way, each second.
constexpr float kPullRate = 10;
constexpr float kShrinkRate = 1;
constexpr float kHeldScale = 0.5f;

}  // namespace

void WormHoleSystem::Update(World& world, float dt) {
    wormHoles.clear();
    for (auto [entity, hole] : world.Query<WormHoleComponent>().With<WormHoleTag, LocalTransform>()) {
        wormHoles.push_back(entity);
    }
    pulls.clear();
    isPulled.assign(world.IndexLimit(), false);

    // An enemy within reach of several belongs to the last of them.
    for (auto hole = wormHoles.rbegin(); hole != wormHoles.rend(); ++hole) PlanPulls(world, *hole, dt);
    if (!pulls.empty()) EndSimulationCommandBuffer::Get().Record([this](World& later) { ApplyPulls(later); });
    Release(world);
}

void WormHoleSystem::PlanPulls(World& world, Entity wormHole, float dt) {
    const Vec3 centre = world.Get<LocalTransform>(wormHole).position;
    const float pull = std::clamp(kPullRate * dt, 0.f, 1.f);
    const float shrink = std::clamp(kShrinkRate * dt, 0.f, 1.f);
    FindBodiesInReach(centre, kReachInRadii * world.Get<WormHoleComponent>(wormHole).radius, CollisionFilter{}, hits);

    for (const Entity enemy : hits) {
        if (isPulled[enemy.index]) continue;
        const auto* info = world.Find<EnemyInfo>(enemy);
        const auto* at = world.Find<LocalTransform>(enemy);
        if (!info || !at || info->health < 1) continue;
        isPulled[enemy.index] = true;
        pulls.push_back(
            {enemy, wormHole, glm::mix(at->position, centre, pull), glm::mix(at->scale, kHeldScale, shrink)});
    }
}

// Only the pull's own fields are written, so whatever hit or healed the enemy during the frame still counts.
void WormHoleSystem::ApplyPulls(World& world) const {
    for (const Pull& pull : pulls) {
        auto* info = world.Find<EnemyInfo>(pull.enemy);
        auto* transform = world.Find<LocalTransform>(pull.enemy);
        if (!info || !transform) continue;
        info->speed = 0;
        transform->position = pull.position;
        transform->scale = pull.scale;
        world.Add(pull.enemy, WormHolePullComponent{pull.wormHole});
    }
}

void WormHoleSystem::Release(World& world) const {
    for (auto [enemy, held, transform, info] : world.Query<WormHolePullComponent, LocalTransform, EnemyInfo>()) {
        // One that another wormhole takes over stays marked, or nothing might ever set it walking again.
        if (isPulled[enemy.index] || world.Has<LocalTransform>(held.entity)) continue;
        transform.scale = 1;
        info.speed = EnemyService::GetEnemy(info.enemyType).speed;
        EndSimulationCommandBuffer::Get().Remove<WormHolePullComponent>(enemy);
    }
}

}  // namespace hexward
