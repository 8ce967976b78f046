/*
 * Writes each bar's matrix anew every frame, and queues the bar for destruction at the end of the
 * simulation when its enemy can't be found.
 */
#include "game/enemies/EnemyHealthBar.h"

#include "engine/ecs/CommandBuffer.h"
#include "game/enemies/EnemyHealthBarService.h"

namespace hexward {

void EnemyHealthBar::Update(World& world, float) {
    for (auto [entity, bar, matrix] : world.Query<EnemyHealthBarComponent, WorldMatrix>()) {
        if (!EnemyHealthBarService::Follow(world, bar, matrix)) EndSimulationCommandBuffer::Get().Destroy(entity);
    }
}

}  // namespace hexward
