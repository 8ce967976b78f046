#include "game/towers/BulletCollision.h"

#include "engine/core/Numbers.h"
#include "engine/ecs/CommandBuffer.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "game/model/Tags.h"

namespace hexward {
namespace {

void SetOffPayload(World& world, const BulletCollisionDTO& hit) {
    if (world.Has<TagExplosion>(hit.bullet)) GameEffectsEvents::cannon.Publish({hit.bullet, hit.tower, {}});
    if (world.Has<BulletWormHoleTag>(hit.bullet)) {
        GameEffectsEvents::wormHole.Publish(
            {world.Get<LocalTransform>(hit.bullet).position, world.Get<BulletTowerConnection>(hit.bullet).tower});
    }
}

}  // namespace

void BulletCollision::Update(World& world, float) {
    hits.clear();
    CollisionWorld::Get().FindTriggerEvents(Game::Layer::Bullets, events);
    for (const auto [bullet, other] : events) Land(world, bullet, other);
    for (const BulletCollisionDTO& hit : hits) SetOffPayload(world, hit);
}

void BulletCollision::Land(World& world, Entity entity, Entity target) {
    FollowBullet* bullet = world.Find<FollowBullet>(entity);
    if (!bullet || bullet->enemy != target || !world.Has<TagEnemy>(target)) return;

    // Only the health: the damage was pledged and credited when the bullet was fired.
    int& health = world.Get<EnemyInfo>(target).health;
    health = SaturatingSubtract(health, bullet->damage);
    hits.push_back({entity, bullet->tower, {}});

    // The bullet lingers to the end of the frame, which may have more steps. Without its enemy it cannot hit again.
    bullet->enemy = {};
    CommandBuffer& endOfFrame = EndSimulationCommandBuffer::Get();
    endOfFrame.Add<TagDamage>(target);
    endOfFrame.Destroy(entity);
}

}  // namespace hexward
