// Removes the enemies that were killed or have reached an end portal, and announces what follows from that.
#pragma once

#include "engine/ecs/System.h"
#include "game/model/Records.h"

namespace hexward {

class EnemyDeath : public System {
public:
    EnemyDeath();

    // All kills are announced first, then their children, rewards and effects, and the arrivals last.
    void Update(World& world, float dt) override;

private:
    void Collect(World& world);
    bool IsOnEndPortal(Vec3 position) const;

    std::vector<TileBasePosition> endPortals;

    // What this frame found.
    std::vector<DestroyEnemyDTO> enemyDestroyed;
    std::vector<HitEntityDTO> hitEnemies;
    std::vector<Vec3> enemyFinishMap;
};

}  // namespace hexward
