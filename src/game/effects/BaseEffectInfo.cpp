/*
 * Finds out how long an effect plays: a duration given in the fields stands, and otherwise the
 * start asks the visual effect or the particle system.
 */
#include "game/effects/BaseEffectInfo.h"

#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/VisualEffect.h"
#include "engine/scene/Fields.h"

namespace hexward {

void BaseEffectInfo::Load(const Fields& fields) {
    fields.Read("isVFX", isVFX);
    fields.Read("totalDuration", totalDuration);
    fields.Read("VFXDurationProperty", VFXDurationProperty);
    if (isVFX) visualEffect = Object().Find<VisualEffect>();
}

void BaseEffectInfo::Start() {
    if (totalDuration != 0) return;
    totalDuration = visualEffect ? visualEffect->GetFloat(VFXDurationProperty) : ParticleDuration();
}

VisualEffect* BaseEffectInfo::Visual() const {
    return visualEffect.Get();
}

float BaseEffectInfo::ParticleDuration() const {
    const auto* particles = Object().Find<ParticleSystem>();
    // A particle born at the very end still lives its full time: a duration of 2 and a lifetime of
    // 0.5 give 2.5.
    return particles ? particles->duration + particles->startLifetime : 0;
}

}  // namespace hexward
