// Aiming: a tower snaps round to face its target, except the double laser, which sweeps towards it.
#pragma once

#include "engine/core/Math.h"
#include "engine/ecs/System.h"

#include <optional>

namespace hexward {

class TowerRotation : public System {
public:
    // The turn in the board plane that points local y at the target. There is none for a target on the very spot.
    static std::optional<Quat> Facing(Vec3 position, Vec3 target);

    void Update(World& world, float dt) override;
};

}  // namespace hexward
