// What is seen and heard when an enemy is hit or killed.
#pragma once

#include "engine/core/AppStatic.h"
#include "engine/graphics/Sprite.h"
#include "game/model/Records.h"

#include <vector>

namespace hexward {

class EnemyEffectService {
public:
    // The filled figure of each enemy type, in the order of the types. The first service loads them.
    static inline std::vector<Sprite>& sprites = AppStatic();

    EnemyEffectService();

    void HandleHitEffect(const HitEnemyEffectDTO& hit) const;
    void HandleDestroyEffect(const DestroyEnemyEffectDTO& death) const;
};

}  // namespace hexward
