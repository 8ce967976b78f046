// The base of the pooled weapon effects, each of which decides for itself when it is free again.
#pragma once

#include "engine/graphics/VisualEffect.h"
#include "game/effects/EffectPool.h"

namespace hexward {

class VFXSleep : public Pooled {
public:
    Ref<VisualEffect> visualEffect;

    bool isSleep() const { return sleep; }
    // Takes it into use. Showing it is up to the weapon.
    void Active();
    // Ends what it was doing, hides it and gives it back to its pool.
    void Disable();

protected:
    void Load(const Fields& fields) override;
    void OnDestroy() override { currentUse.Close(); }

    // Owns the timers and subscriptions that must not reach into the instance's next use.
    Lifetime currentUse;

private:
    bool sleep = true;
};

}  // namespace hexward
