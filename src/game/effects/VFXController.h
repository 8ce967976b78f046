// Turns each effect event of a level into what is seen and heard, or hands it to its weapon's controller.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/effects/EnemyEffectService.h"
#include "game/effects/MuzzleService.h"

#include <optional>

namespace hexward {

class VFXController : public Behaviour {
private:
    void Start() override;
    void OnDestroy() override;

    void OnCreateMuzzle(const MuzzleDTO& muzzle) const { muzzleService.HandleMuzzleEffect(muzzle); }
    void OnHitEnemy(const HitEnemyEffectDTO& hit) const { enemyEffectService->HandleHitEffect(hit); }
    void OnDestroyEnemy(const DestroyEnemyEffectDTO& death) const { enemyEffectService->HandleDestroyEffect(death); }

    MuzzleService muzzleService;
    std::optional<EnemyEffectService> enemyEffectService;
};

}  // namespace hexward
