// Particles emitted one at a time by code, each a short text that floats up and fades.
#pragma once

#include "engine/graphics/Drawable.h"

#include <vector>

namespace hexward {

// Deactivating it removes its particles.
class ParticleSystem : public Drawable {
public:
    static constexpr int kAtlasSide = 10;
    static constexpr int kMaxGlyphs = 23;

    struct Particle {
        // In the world.
        Vec3 position{0};
        Color color;
        // The glyphs share the width, which is then narrowed to the shape of the atlas's cells.
        Vec3 size{1};
        // Each of the eight numbers holds three atlas cells as six decimal digits: column, row, column, row, column,
        // row, with row 0 at the bottom. The last two digits of all are the number of glyphs instead.
        Vec4 custom1{0};
        Vec4 custom2{0};
    };

    // Seconds: how long the system counts as playing, and how long a particle lives.
    float duration = 1;
    float startLifetime = 1;
    // For the emitting code to scale its sizes by.
    float startSize = 1;
    // How far a particle rises in its life.
    float rise = 0.3f;
    Sprite atlas;

    void Emit(const Particle& particle);
    // Those alive, oldest first.
    std::vector<Particle> Particles() const;

    void Draw(DrawList& list) const override;
    bool IsInWorldSpace() const override { return true; }

private:
    struct Emitted {
        Particle particle;
        double born;
    };

    void Load(const Fields& fields) override;
    void OnDeactivate() override { emitted.clear(); }
    // From 0 to 1, and past it once it is over.
    float LifeOf(const Emitted& entry) const;

    std::vector<Emitted> emitted;
};

}  // namespace hexward
