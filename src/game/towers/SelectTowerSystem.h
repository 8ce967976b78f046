// A tap on a tower selects it, and a tap anywhere else on the board clears the selection.
#pragma once

#include "engine/ecs/System.h"

namespace hexward {

class SelectTowerSystem : public System {
public:
    SelectTowerSystem();

    void Update(World& world, float dt) override;
};

}  // namespace hexward
