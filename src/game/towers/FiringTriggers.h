// The systems that only decide when a tower fires. The shot itself is the work of that weapon's effect controller.
#pragma once

#include "engine/ecs/System.h"
#include "game/model/Records.h"

#include <vector>

namespace hexward {

// Fires when aimed. While a burst plays, the tower's timer stands still.
class FlameSystem : public System {
public:
    void Update(World& world, float dt) override;

private:
    std::vector<BaseEffectDTO> shots;
};

// The same, for frost.
class FreezeSystem : public System {
public:
    void Update(World& world, float dt) override;

private:
    std::vector<BaseEffectDTO> shots;
};

// Fires at whatever is in the zone, whichever way the tower faces.
class BoltSystem : public System {
public:
    void Update(World& world, float dt) override;

private:
    std::vector<BaseEffectDTO> shots;
};

// Blasts all round at a steady beat, for as long as the tower has a target.
class ImpulseSystem : public System {
public:
    void Update(World& world, float dt) override;

private:
    std::vector<ImpulseEffect> shots;
};

}  // namespace hexward
