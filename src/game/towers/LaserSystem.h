// Runs the laser towers. A beam is a straight ray along the tower's facing, and each tick burns every enemy on it.
// A single laser rests between two bursts; a double laser never does, and has a second beam out of its back.
#pragma once

#include "engine/ecs/System.h"
#include "game/model/Records.h"

#include <vector>

namespace hexward {

class LaserSystem : public System {
public:
    void Update(World& world, float dt) override;

private:
    enum class Side { Front, Back };

    void FireFrontBeams(World& world);
    void FireBackBeams(World& world);
    void FireBeam(World& world, Entity tower, const LaserComponent& laser, Side side);
    void Burn(World& world, Entity tower, Vec3 from, Vec3 to);
    void CycleSingleLaser(Entity tower, LaserComponent& laser, bool hasTarget);

    std::vector<LaserEffect> beams;
    std::vector<TowerDealtDamageDTO> dealt;
    std::vector<Entity> hits;
    // By entity index, the health that this frame's beams have been credited with and have yet to take.
    std::vector<int> claimed;
};

}  // namespace hexward
