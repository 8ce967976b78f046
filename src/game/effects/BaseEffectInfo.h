// Sits on the template of a named effect, and says what plays there and for how long.
#pragma once

#include "game/effects/EffectPool.h"

#include <string>

namespace hexward {

class ParticleSystem;
class VisualEffect;

class BaseEffectInfo : public FreeWhileHidden {
public:
    // A visual effect, as opposed to a particle system.
    bool isVFX = true;
    // Seconds. At 0 an instance works it out when it is first shown.
    float totalDuration = 0;
    // The parameter of the visual effect that holds its duration.
    std::string VFXDurationProperty;

    // Null for a particle system.
    VisualEffect* Visual() const;
    // Until the last particle is gone; 0 without a particle system.
    float ParticleDuration() const;

private:
    void Load(const Fields& fields) override;
    void Start() override;

    Ref<VisualEffect> visualEffect;
};

}  // namespace hexward
