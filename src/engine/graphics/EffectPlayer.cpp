/*
 * Works out an effect's particles anew for each drawing from its age, seed and parameter values.
 * ForEachBrood turns an emitter into ranges of particle numbers that may be alive; ParticleCount
 * adds them up, and Draw makes formula inputs for one particle at a time. When a change of
 * parameter may alter a stream's rate, Set stores the old values in `past`, so that particles
 * already born keep their times of birth.
 */
#include "engine/graphics/EffectPlayer.h"

#include "engine/graphics/ParticleShapes.h"

#include <algorithm>
#include <cmath>

namespace hexward {
namespace {

constexpr double kForever = 1e9;
constexpr float kMaxRate = 1e4f;
constexpr std::int64_t kMaxBrood = 2000;
constexpr std::size_t kRememberedRates = 4;

// Keeps an evenly spread share of the numbers, 0 always among them.
bool Kept(std::int64_t number, float density) {
    constexpr std::uint32_t kGoldenShare = 0x9e3779b9;
    // The product wraps at 32 bits, which scatters neighbouring numbers over 0 to 1. A number kept
    // at one density is kept at every higher one, so particles do not swap as it changes.
    return static_cast<float>(static_cast<std::uint32_t>(number) * kGoldenShare) * 0x1p-32f <= density;
}

double Seconds(const std::optional<Formula>& formula, const Formula::Inputs& inputs, double otherwise) {
    return formula ? std::clamp<double>((*formula)(inputs), 0, kForever) : otherwise;
}

}  // namespace

// The run begins at the clock's present time. `values` reads `this->recipe` because the parameter
// has been moved from by then.
EffectPlayer::EffectPlayer(std::shared_ptr<const EffectRecipe> recipe, const double& clock)
    : recipe(std::move(recipe)), values(this->recipe->firstValues), clock(&clock), startTime(clock) {}

Vec4 EffectPlayer::Get(std::string_view name) const {
    const auto index = recipe->FindParameter(name);
    return index ? values.vectors[*index] : Vec4(0);
}

Sprite EffectPlayer::GetSprite(std::string_view name) const {
    const auto index = recipe->FindParameter(name);
    return index ? values.sprites[*index] : Sprite();
}

void EffectPlayer::Set(std::string_view name, const Vec4& value) {
    const auto index = recipe->FindParameter(name);
    // Setting the same value again returns here and uses up none of the few remembered stretches.
    if (!index || values.vectors[*index] == value) return;

    const double age = Age();
    const double since = past.empty() ? -kForever : past.back().until;
    const auto changesRate = [&](const Emitter& emitter) { return emitter.rate && emitter.rate->Reads(*index); };
    // A second change at the same age adds no stretch, since nothing was born under the values it
    // replaces.
    if (age > std::max(since, 0.0) && std::ranges::any_of(recipe->emitters, changesRate)) {
        // Forgetting the oldest stretch also drops the stream particles born in it, as the later
        // ones keep their own beginnings.
        if (past.size() == kRememberedRates) past.erase(past.begin());
        past.push_back({since, age, values.vectors});
    }
    values.vectors[*index] = value;
}

void EffectPlayer::Set(std::string_view name, Sprite sprite) {
    if (const auto index = recipe->FindParameter(name)) values.sprites[*index] = sprite;
}

// Events can be taken again. The stretches in `past` must go, because their times count from the
// old start.
void EffectPlayer::Restart(std::uint32_t newSeed) {
    seed = newSeed;
    startTime = *clock;
    nextEvent = 0;
    past.clear();
}

const EffectRecipe::Event* EffectPlayer::TakeEvent() {
    if (nextEvent == recipe->events.size()) return nullptr;
    // Events come in the recipe's order, so a late one holds back those listed after it. To get
    // all that are due, call until null.
    if (Age() < recipe->events[nextEvent].time(InputsFrom(values.vectors))) return nullptr;
    return &recipe->events[nextEvent++];
}

Formula::Inputs EffectPlayer::InputsFrom(std::span<const Vec4> vectors) const {
    Formula::Inputs inputs{.parameters = vectors, .seed = seed};
    inputs.variables[Formula::kTime] = static_cast<float>(Age());
    return inputs;
}

template <class Visit>
void EffectPlayer::ForEachBrood(const Emitter& emitter, const Visit& visit) const {
    const Formula::Inputs inputs = InputsFrom(values.vectors);
    const double age = Age();
    const double start = std::max<double>(emitter.start(inputs), -kForever);
    if (emitter.when(inputs) == 0 || age < start) return;
    // Without a life of its own a stream's particle lasts a second, and a burst's practically for
    // ever.
    const double life = Seconds(emitter.life, inputs, emitter.rate ? 1 : kForever);
    if (!emitter.rate) {
        const auto count = static_cast<std::int64_t>(std::clamp<float>(emitter.count(inputs), 0, kMaxBrood));
        if (age < start + life) visit(Brood{start, 0, life, 0, count});
        return;
    }

    const double stop = start + Seconds(emitter.duration, inputs, kForever);
    const auto stream = [&](double from, double until, std::span<const Vec4> vectors) {
        const double rate = std::min((*emitter.rate)(InputsFrom(vectors)), kMaxRate);
        // What was born more than a life ago is dead already, so those numbers are never visited.
        from = std::max({from, start, age - life});
        until = std::min(until, stop);
        if (rate <= 0 || from >= until) return;
        // Counts births before a time: at rate 10, 0.25 seconds after the start gives ceil(2.5) =
        // 3, numbers 0 to 2. Every stretch counts from `start` as if its rate had always held.
        const auto bornBy = [&](double time) { return static_cast<std::int64_t>(std::ceil((time - start) * rate)); };
        visit(Brood{start, 1 / rate, life, std::max(bornBy(from), bornBy(until) - kMaxBrood), bornBy(until)});
    };
    for (const Past& earlier : past) stream(earlier.from, earlier.until, earlier.vectors);
    stream(past.empty() ? start : past.back().until, age, values.vectors);
}

// Particles that a life spread has ended early are still counted.
int EffectPlayer::ParticleCount() const {
    std::int64_t count = 0;
    for (const Emitter& emitter : recipe->emitters) {
        ForEachBrood(emitter, [&](const Brood& brood) { count += brood.end - brood.first; });
    }
    return static_cast<int>(count);
}

void EffectPlayer::Draw(DrawList& list, float density, float opacity) const {
    const double age = Age();
    const Affine outer = list.transform;
    Formula::Inputs inputs = InputsFrom(values.vectors);
    list.transform = outer * Affine::Of({0, 0}, glm::radians(recipe->turn(inputs)));

    std::uint32_t emitterSeed = seed;
    for (const Emitter& emitter : recipe->emitters) {
        emitterSeed = HashMix(emitterSeed, 0);
        ForEachBrood(emitter, [&](const Brood& brood) {
            for (std::int64_t k = brood.first; k < brood.end; ++k) {
                if (!Kept(k, density)) continue;
                const auto number = static_cast<float>(k);
                // Without the 1 added, particle 0 would get the very seed from which the next
                // emitter starts.
                inputs.seed = HashMix(emitterSeed, static_cast<std::uint32_t>(k) + 1);
                const double life = brood.life * (1 - emitter.lifeSpread(inputs) * Hash01(~inputs.seed, 0));
                const double lived = std::max(age - brood.start - static_cast<double>(k) * brood.interval, 0.0);
                // This also stops a life of zero before the division below.
                if (lived >= life) continue;
                inputs.variables[Formula::kLife] = static_cast<float>(lived / life);
                inputs.variables[Formula::kAge] = static_cast<float>(lived);
                inputs.variables[Formula::kIndex] = number;
                // In a burst of four the shares are 0, 0.25, 0.5 and 0.75; a stream has no final
                // count to divide by.
                inputs.variables[Formula::kShare] = emitter.rate ? 0 : number / static_cast<float>(brood.end);
                DrawParticle(list, emitter, values, inputs, opacity);
            }
        });
    }
    list.transform = outer;
}

}  // namespace hexward
