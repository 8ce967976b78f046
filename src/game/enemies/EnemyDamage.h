// Turns all the hits that an enemy has taken since the last frame into one hit display.
#pragma once

#include "engine/ecs/System.h"
#include "game/model/Records.h"

namespace hexward {

class EnemyDamage : public System {
public:
    void Update(World& world, float dt) override;

private:
    struct Hit {
        Entity enemy;
        HitEnemyEffectDTO display;
    };

    std::vector<Hit> hits;
};

}  // namespace hexward
