#include "game/enemies/EnemyRotateToPoint.h"

#include "engine/ecs/World.h"
#include "game/model/Components.h"
#include "game/model/Tags.h"

namespace hexward {
namespace {

// The turn that points the y axis along `direction`. A quaternion holds half its angle, which is the angle of the
// line midway between the two, so no trigonometry is needed.
Quat Facing(Vec2 direction) {
    const Vec2 midway = direction + Vec2{0, glm::length(direction)};
    const float length = glm::length(midway);
    return length > 0 ? Quat{midway.y / length, 0, 0, -midway.x / length} : RotationAboutZ(180);
}

}  // namespace

void EnemyRotateToPoint::Update(World& world, float) {
    for (auto [entity, path, transform] : world.Query<PathFollow, LocalTransform>().With<TagEnemyTriangle>()) {
        const Vec2 ahead{path.point - transform.position};
        if (ahead != Vec2{0}) transform.rotation = Facing(ahead);
    }
}

}  // namespace hexward
