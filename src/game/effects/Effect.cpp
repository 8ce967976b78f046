#include "game/effects/Effect.h"

#include "engine/core/Clock.h"
#include "engine/data/Bounded.h"
#include "engine/reactive/Scheduler.h"

namespace hexward {
namespace {

constexpr int kMostPooled = 1024;

}  // namespace

void Parse(const Data& data, Effect& effect) {
    data.Require("effectName", effect.effectName);
    data.Require("effect", effect.pooledObjects);
    // Made ahead, as the level loads: more than a board could ever show at once is a damaged number.
    ReadWithin(data, "count", effect.count, 0, kMostPooled);
    data.Read("totalDuration", effect.totalDuration);
}

void Effect::WarmUp(Behaviour& owner) {
    for (int made = 0; made < count; ++made) pooledObjects.Grow(owner.Object());
}

void Effect::Show(Behaviour& owner, Vec3 position, const EffectOptions& options) {
    BaseEffectInfo& info = pooledObjects.FirstFree(owner.Object());
    if (!durationKnown) TakeDurationFrom(info);
    if (VisualEffect* visual = info.Visual(); visual && options.setEffect) options.setEffect(*visual);

    SceneObject& instance = info.Object();
    instance.SetWorldPosition(position);
    instance.rotation = options.rotation;
    instance.SetActive(true);
    HideLater(owner, instance);
}

// An instance that was never shown still has the template's values.
void Effect::TakeDurationFrom(const BaseEffectInfo& fresh) {
    durationKnown = true;
    if (!fresh.isVFX) {
        totalDuration = fresh.ParticleDuration();
    } else if (fresh.totalDuration != 0) {
        totalDuration = fresh.totalDuration;
    }
}

// All that are shown in one frame end together, so they share a timer: in a crowd there are thousands.
void Effect::HideLater(Behaviour& owner, SceneObject& instance) {
    const std::uint64_t frame = Clock::Get().Frame();
    if (showings.empty() || showings.back().frame != frame) {
        After(owner, totalDuration, [this, frame] { HideShownIn(frame); });
    }
    showings.push_back({instance, frame});
}

void Effect::HideShownIn(std::uint64_t frame) {
    for (; !showings.empty() && showings.front().frame <= frame; showings.pop_front()) {
        if (SceneObject* instance = showings.front().instance.Get()) instance->SetActive(false);
    }
}

}  // namespace hexward
