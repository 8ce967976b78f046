/*
 * Sets the velocity of two kinds of bullet on each update: homing ones are aimed afresh at their
 * enemy's current position, straight ones are launched from rest and then watched until they leave
 * the view. Removals go to the end-of-frame command buffer, so no entity is destroyed while a
 * query is being walked.
 */
#include "game/towers/BulletMovementSystem.h"

#include "engine/core/Screen.h"
#include "engine/ecs/CommandBuffer.h"
#include "engine/physics/Bodies.h"
#include "engine/scene/Camera.h"
#include "game/model/Components.h"

namespace hexward {
namespace {

void SteerHomingBullets(World& world) {
    for (auto [entity, bullet, velocity, transform] : world.Query<FollowBullet, Velocity, LocalTransform>()) {
        if (const auto* target = world.Find<LocalTransform>(bullet.enemy)) {
            velocity.linear = DirectionOf(target->position - transform.position) * bullet.speed;
        } else {
            EndSimulationCommandBuffer::Get().Destroy(entity);
        }
    }
}

}  // namespace

void BulletMovementSystem::SetScreenCorners(const Camera& camera) {
    worldPoints = {{Vec2{camera.ScreenToWorld({0, 0})}, Vec2{camera.ScreenToWorld(Screen::Get().Size())}}};
}

void BulletMovementSystem::Update(World& world, float) {
    SteerHomingBullets(world);
    SteerStraightBullets(world);
}

void BulletMovementSystem::SteerStraightBullets(World& world) {
    for (auto [entity, bullet, velocity, transform] : world.Query<Bullet, Velocity, LocalTransform>()) {
        // Zero velocity marks a bullet not yet launched; once it moves, its course is left alone.
        if (Vec2{velocity.linear} == Vec2{0}) velocity.linear = bullet.direction * bullet.speed;
        if (!worldPoints) continue;
        const auto [low, high] = *worldPoints;
        const Vec3 at = transform.position;
        const bool offScreen = at.x < low.x || at.x > high.x || at.y < low.y || at.y > high.y;
        if (offScreen) EndSimulationCommandBuffer::Get().Destroy(entity);
    }
}

}  // namespace hexward
