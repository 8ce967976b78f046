#include "game/towers/TowerRotation.h"

#include "engine/ecs/World.h"
#include "game/model/Components.h"
#include "game/model/Tags.h"

#include <glm/ext/quaternion_geometric.hpp>

#include <algorithm>
#include <cmath>

namespace hexward {
namespace {

constexpr float kOnTargetTolerance = 0.001f;
// A beam on its target ticks ten times as often.
constexpr float kShortestTickFactor = 0.1f;

Quat TurnAboutZ(float radians) {
    const double half = static_cast<double>(radians) / 2;
    return {static_cast<float>(std::cos(half)), 0, 0, static_cast<float>(std::sin(half))};
}

// From 0 to 2: one less the cosine of the anticlockwise angle that the trailing beam has yet to sweep.
float TurnFactor(Vec2 front, Vec2 toTarget) {
    const float cosine = glm::dot(toTarget, front);
    const float sine = std::sin(std::acos(cosine));
    const Vec2 miss = Vec2{front.x * cosine - front.y * sine, front.x * sine + front.y * cosine} - toTarget;
    const bool frontTrails = std::abs(miss.x) < kOnTargetTolerance && std::abs(miss.y) < kOnTargetTolerance;
    return frontTrails ? 1 - cosine : 1 + cosine;
}

// The share of its base interval that a beam waits between ticks. A factor that is no number leaves the base.
float TickShare(float factor) {
    return std::isnan(factor) ? 1.0f : std::clamp(factor, kShortestTickFactor, 1.0f);
}

void SnapAim(World& world) {
    const auto towers = world.Query<LocalTransform, EnemyFollow>().With<TagTower>();
    for (auto [tower, transform, follow] : towers.Without<TagStopRotation, TagUpgrade, DoubleLaserComponent>()) {
        const auto* target = world.Find<LocalTransform>(follow.entity);
        follow.isRotatedToEnemy = target != nullptr;
        if (!target) continue;
        transform.rotation = TowerRotation::Facing(transform.position, target->position).value_or(transform.rotation);
    }
}

void Seek(World& world, float dt) {
    const auto towers = world.Query<LocalTransform, EnemyFollow, DoubleLaserComponent, LaserComponent>();
    for (auto [tower, transform, follow, seeker, laser] :
         towers.With<TagTower>().Without<TagStopRotation, TagUpgrade>()) {
        const auto* target = world.Find<LocalTransform>(follow.entity);
        if (!target) continue;
        const Vec2 toTarget{DirectionOf(target->position - transform.position)};
        if (toTarget == Vec2{0}) continue;

        const float factor = TurnFactor(Vec2{transform.rotation * Vec3{0, 1, 0}}, toTarget);
        laser.rayCastDuration = seeker.rayCastDuration * TickShare(factor);
        // Normalised, or the rounding of a long level's turns would add up to more than the tolerance.
        transform.rotation = glm::normalize(transform.rotation * TurnAboutZ(seeker.speed * factor * dt));
    }
}

}  // namespace

std::optional<Quat> TowerRotation::Facing(Vec3 position, Vec3 target) {
    const Vec2 direction{DirectionOf(target - position)};
    if (direction == Vec2{0}) return std::nullopt;
    return TurnAboutZ(std::atan2(-direction.x, direction.y));
}

void TowerRotation::Update(World& world, float dt) {
    SnapAim(world);
    Seek(world, dt);
}

}  // namespace hexward
