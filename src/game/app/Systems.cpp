#include "game/app/Install.h"

#include "engine/physics/PhysicsSystems.h"

#include "game/services/LoadPrefabSystem.h"

// enemies

// towers

namespace hexward {

void RegisterSystems() {
    SimulationGroup& simulation = SimulationGroup::Get();
    // simulation.Add<EnemyDamage>("EnemyDamage");

    auto& fixedStep = simulation.Add<FixedStepGroup>("FixedStepGroup");
    fixedStep.Add<PhysicsStep>("PhysicsStep");
    fixedStep.Add<TriggerContactTracker>("TriggerContactTracker");
    // fixedStep.Add<HealthTileSystem>("HealthTileSystem");

    // fixedStep.Add<TowerZoneCollision>("TowerZoneCollision");
    // fixedStep.Add<BulletCollision>("BulletCollision");

    simulation.Add<LoadPrefabSystem>("LoadPrefabSystem");

    // simulation.Add<EnemyMovement>("EnemyMovement");
    // simulation.Add<EnemyRotateToPoint>("EnemyRotateToPoint");
    // simulation.Add<SpeedTileSystem>("SpeedTileSystem");
    // simulation.Add<EnemySlowDown>("EnemySlowDown");
    // simulation.Add<EnemyHealthBar>("EnemyHealthBar");

    // simulation.Add<WormHoleSystem>("WormHoleSystem");

    // simulation.Add<BulletMovementSystem>("BulletMovementSystem");
    // simulation.Add<SelectTowerSystem>("SelectTowerSystem");
    // TowerSystems, with its members

    // Last, so that it sees every step and every hit of the frame.
    // simulation.Add<EnemyDeath>("EnemyDeath");
}

}  // namespace hexward
