// One run of an effect. It holds no particles: they are worked out from its age and seed when it is drawn.
#pragma once

#include "engine/graphics/EffectRecipe.h"

#include <memory>

namespace hexward {

class EffectPlayer {
public:
    // It reads its age off `clock`, so a run costs nothing while nobody looks at it. The clock must outlive it.
    EffectPlayer(std::shared_ptr<const EffectRecipe> recipe, const double& clock);

    const EffectRecipe& Recipe() const { return *recipe; }
    std::uint32_t Seed() const { return seed; }

    // A name that the recipe lacks reads as zero, and setting it does nothing.
    Vec4 Get(std::string_view name) const;
    Sprite GetSprite(std::string_view name) const;
    void Set(std::string_view name, const Vec4& value);
    void Set(std::string_view name, Sprite sprite);
    void ReadValues(const Data& data) { recipe->ReadValues(data, values); }

    // Parameters keep their values.
    void Restart(std::uint32_t newSeed);
    // The next event whose time has come, once; otherwise null.
    const EffectRecipe::Event* TakeEvent();

    // Roughly how many particles are alive.
    int ParticleCount() const;
    // `density` is the share of them to show. Each burst shows at least one.
    void Draw(DrawList& list, float density = 1, float opacity = 1) const;

private:
    // A stretch of the run in which the streams flowed at other rates than now.
    struct Past {
        double from, until;
        std::vector<Vec4> vectors;
    };

    // Particles `first` up to `end`, of which number k is born at `start + k * interval`.
    struct Brood {
        double start, interval, life;
        std::int64_t first, end;
    };

    double Age() const { return *clock - startTime; }
    template <class Visit>
    void ForEachBrood(const Emitter& emitter, const Visit& visit) const;
    Formula::Inputs InputsFrom(std::span<const Vec4> vectors) const;

    std::shared_ptr<const EffectRecipe> recipe;
    EffectValues values;
    std::vector<Past> past;
    const double* clock;
    double startTime;
    std::uint32_t seed = 0;
    std::size_t nextEvent = 0;
};

}  // namespace hexward
