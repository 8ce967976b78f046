// One named effect that plays for a fixed time, with the pool of its instances.
#pragma once

#include "game/effects/BaseEffectInfo.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>

namespace hexward {

// Sets the parameters of an instance before it is shown.
using SetEffect = std::function<void(VisualEffect&)>;

struct EffectOptions {
    SetEffect setEffect;
    Quat rotation = kNoRotation;
};

// Its timers point back at it, so it must stay where it is for as long as their owner lives.
class Effect {
public:
    Effect() = default;
    // For an effect put together in code rather than read from a scene; it still needs a name.
    Effect(Template effect, int madeAtStart) : count(madeAtStart) { pooledObjects.source = std::move(effect); }

    std::string effectName;
    // How many instances are made when the level starts.
    int count = 0;
    // Seconds for which an instance is shown. The template has the last word, where it knows.
    float totalDuration = 0;
    EffectPool<BaseEffectInfo> pooledObjects;

    // The instances become children of the owner's object.
    void WarmUp(Behaviour& owner);
    void Show(Behaviour& owner, Vec3 position, const EffectOptions& options);

private:
    struct Showing {
        Ref<SceneObject> instance;
        std::uint64_t frame;
    };

    void TakeDurationFrom(const BaseEffectInfo& fresh);
    void HideLater(Behaviour& owner, SceneObject& instance);
    void HideShownIn(std::uint64_t frame);

    // Oldest first, which is also the order in which they end.
    std::deque<Showing> showings;
    bool durationKnown = false;
};

void Parse(const Data& data, Effect& effect);

}  // namespace hexward
