/*
 * Copies the impact and the tower's values at the start, so that the later cues can do without the
 * tower. The first cue creates the entity, and the last destroys it and frees the instance.
 */
#include "game/effects/WormHoleController.h"

#include "engine/ecs/World.h"
#include "game/model/Game.h"
#include "game/model/Tags.h"

namespace hexward {

void WormHoleController::StartEffect(const WormHoleEffectDTO& impact) {
    const auto* values = Game::Entities().Find<WormHoleEffectComponent>(impact.tower);
    // The instance is already taken, so it has to be given back even though nothing was shown.
    if (!values) return Disable();
    effectDTO = impact;
    effect = *values;
    Object().SetWorldPosition(impact.bulletPosition);
    SetParticleTime(effect.particleTime);
    SetWormHoleTime(effect.wormHoleTime);
    SetSize(effect.size);
    SetWormHoleDelay(effect.wormHoleDelay);
    Object().SetActive(true);
}

void WormHoleController::OnStartWormHole() {
    World& world = Game::Entities();
    wormHoleEntity = world.Create();
    world.Add<WormHoleTag>(wormHoleEntity);
    world.Add(wormHoleEntity, LocalTransform{.position = effectDTO.bulletPosition});
    world.Add(wormHoleEntity, WormHoleComponent{effect.size});
}

void WormHoleController::OnEndWormHole() {
    Game::Entities().Destroy(wormHoleEntity);
    Disable();
}

}  // namespace hexward
