// The impulse tower's blast: it charges, strikes every enemy around the tower at once, and dies away.
#pragma once

#include "game/effects/CuedEffect.h"
#include "game/model/Records.h"

#include <vector>

namespace hexward {

class ImpulseController : public CuedEffect {
public:
    void StartEffect(const ImpulseEffect& effect);

    void SetAreaRadius(float radius);
    void SetBubbleArea(int count) { visualEffect->SetInt("BubbleAreaParticleCount", count); }
    // How far the strike reaches.
    float AreaRadiusToCollisionRadius() const;

    void OnStartAttack() { CreateColliderAndBeatEnemies(effectDTO.towerPosition); }
    void OnEndAnimation() { Disable(); }

private:
    void OnFirstCue() override { OnStartAttack(); }
    void OnLastCue() override { OnEndAnimation(); }
    void CreateColliderAndBeatEnemies(Vec3 position);

    float areaRadius = 0;
    ImpulseEffect effectDTO;
    std::vector<Entity> hits;
};

}  // namespace hexward
