// The systems that aim and fire the towers, once a frame.
#pragma once

#include "engine/ecs/System.h"

namespace hexward {

class TowerSystems : public SystemGroup {
public:
    TowerSystems();
};

}  // namespace hexward
