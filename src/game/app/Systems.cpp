/*
 * Settles what happens before what within a frame. Damage comes first, then the fixed steps with
 * the physics, then enemy movement and its followers, then bullets and towers, and deaths at the
 * end. Moving an Add call changes which systems see this frame's results and which see them a
 * frame late.
 */
#include "engine/physics/PhysicsSystems.h"
#include "game/app/Install.h"
#include "game/effects/WormHoleSystem.h"
#include "game/enemies/EnemyDamage.h"
#include "game/enemies/EnemyDeath.h"
#include "game/enemies/EnemyHealthBar.h"
#include "game/enemies/EnemyMovement.h"
#include "game/enemies/EnemyRotateToPoint.h"
#include "game/enemies/EnemySlowDown.h"
#include "game/enemies/HealthTileSystem.h"
#include "game/enemies/SpeedTileSystem.h"
#include "game/services/LoadPrefabSystem.h"
#include "game/towers/BulletCollision.h"
#include "game/towers/BulletMovementSystem.h"
#include "game/towers/SelectTowerSystem.h"
#include "game/towers/TowerSystems.h"
#include "game/towers/TowerZoneCollision.h"

namespace hexward {

void RegisterSystems() {
    SimulationGroup& simulation = SimulationGroup::Get();
    // Ahead of the fixed steps, so whatever they bring about reaches it in the next frame.
    simulation.Add<EnemyDamage>("EnemyDamage");

    // Settings adds a group of this type only when it finds none, so it leaves this one alone.
    auto& fixedStep = simulation.Add<FixedStepGroup>("FixedStepGroup");
    fixedStep.Add<PhysicsStep>("PhysicsStep");
    // After the physics and before the three systems below, which therefore run on the contacts of
    // the same step.
    fixedStep.Add<TriggerContactTracker>("TriggerContactTracker");
    fixedStep.Add<HealthTileSystem>("HealthTileSystem");
    fixedStep.Add<TowerZoneCollision>("TowerZoneCollision");
    fixedStep.Add<BulletCollision>("BulletCollision");

    simulation.Add<LoadPrefabSystem>("LoadPrefabSystem");
    simulation.Add<EnemyMovement>("EnemyMovement");
    simulation.Add<EnemyRotateToPoint>("EnemyRotateToPoint");
    simulation.Add<SpeedTileSystem>("SpeedTileSystem");
    simulation.Add<EnemySlowDown>("EnemySlowDown");
    simulation.Add<EnemyHealthBar>("EnemyHealthBar");
    simulation.Add<WormHoleSystem>("WormHoleSystem");

    // After all that moves an enemy, so that a bullet heads for where its enemy stands during the next steps.
    simulation.Add<BulletMovementSystem>("BulletMovementSystem");
    simulation.Add<SelectTowerSystem>("SelectTowerSystem");
    simulation.Add<TowerSystems>("TowerSystems");

    // Last, so that it sees every step and every hit of the frame.
    simulation.Add<EnemyDeath>("EnemyDeath");
}

}  // namespace hexward
