// Fires the bullet towers. A volley's damage is pledged at once, so that no tower spends a shot on a doomed enemy.
#pragma once

#include "engine/ecs/CommandBuffer.h"
#include "engine/ecs/System.h"
#include "game/model/Records.h"

#include <vector>

namespace hexward {

class ShootSystem : public System {
public:
    ShootSystem();

    static bool IsTowerLookingAtEnemy(Quat rotation, Vec3 towerPosition, Vec3 enemyPosition);
    // One of `count` points in a row across the muzzle, centred on `middle`. They are `spacing` apart along the axis
    // that the row runs closer to.
    static Vec3 GetBulletPositionInMultishot(Vec3 middle, Vec3 towerPosition, int index, int count, float spacing);

    void Update(World& world, float dt) override;

private:
    static void OnLoadScene();

    void TryToFire(World& world, Entity tower, Entity target);
    void Pledge(World& world, Entity tower, EnemyInfo& enemy, int bulletCount);
    void FireVolley(World& world, Entity tower, Entity target);
    void CreateBullet(Entity source, FollowBullet flight, BulletType type, Vec3 position);
    void StartReload(Entity tower, ShootComponent& gun);

    CommandBuffer commands;
    std::vector<TowerDealtDamageDTO> dealt;
};

}  // namespace hexward
