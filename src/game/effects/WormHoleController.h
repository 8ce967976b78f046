// Plays a wormhole, and keeps its entity in the world for as long as it is open. WormHoleSystem does the pulling.
#pragma once

#include "game/effects/CuedEffect.h"
#include "game/model/Records.h"

namespace hexward {

class WormHoleController : public CuedEffect {
public:
    // Nothing opens for a tower that was sold while its bullet flew.
    void StartEffect(const WormHoleEffectDTO& impact);

    void SetParticleTime(float seconds) { visualEffect->SetFloat("ParticleTime", seconds); }
    void SetWormHoleTime(float seconds) { visualEffect->SetFloat("WormHoleTime", seconds); }
    void SetSize(float size) { visualEffect->SetFloat("Size", size); }
    void SetWormHoleDelay(float seconds) { visualEffect->SetFloat("WormHoleDelay", seconds); }

private:
    void OnFirstCue() override { OnStartWormHole(); }
    void OnLastCue() override { OnEndWormHole(); }
    void OnStartWormHole();
    void OnEndWormHole();

    Entity wormHoleEntity;
    WormHoleEffectDTO effectDTO;
    // As it was at the impact.
    WormHoleEffectComponent effect;
};

}  // namespace hexward
