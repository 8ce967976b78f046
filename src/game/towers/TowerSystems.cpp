/*
 * Assembles the tower group from one aiming system and the systems that shoot or wait after it.
 * The group adds no logic of its own, so the sequence of Add calls is the thing to keep when a
 * system joins.
 */
#include "game/towers/TowerSystems.h"

#include "game/towers/FiringTriggers.h"
#include "game/towers/LaserSystem.h"
#include "game/towers/ShootSystem.h"
#include "game/towers/TowerRotation.h"
#include "game/towers/WaitAfterShootSystem.h"

namespace hexward {

TowerSystems::TowerSystems() {
    // First, so that every weapon fires along this frame's aim.
    Add<TowerRotation>("TowerRotation");

    Add<ShootSystem>("ShootSystem");
    Add<WaitAfterShootSystem>("WaitAfterShootSystem");
    Add<LaserSystem>("LaserSystem");
    Add<FlameSystem>("FlameSystem");
    Add<FreezeSystem>("FreezeSystem");
    Add<BoltSystem>("BoltSystem");
    Add<ImpulseSystem>("ImpulseSystem");
}

}  // namespace hexward
