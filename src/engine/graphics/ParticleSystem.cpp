/*
 * Keeps each particle with its time of birth and works out growth, rise and fading from its age
 * when drawing, so nothing is updated per frame. Particles that are over are skipped by drawing
 * and listing, and erased at the next emission.
 */
#include "engine/graphics/ParticleSystem.h"

#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"
#include "engine/graphics/Colors.h"
#include "engine/scene/Fields.h"

#include <algorithm>

namespace hexward {
namespace {

// Shares of a particle's life.
constexpr float kGrowing = 0.1f;
constexpr float kFading = 0.35f;

// The two digits at one of the 24 places of the custom data.
int DigitsAt(const ParticleSystem::Particle& particle, int place) {
    constexpr std::array kDivisors{10000, 100, 1};
    // Place 4 is the middle pair of the second number: 123456 / 100 % 100 gives 34. Six digits fit
    // a float exactly.
    const float packed = (place < 12 ? particle.custom1 : particle.custom2)[place % 12 / 3];
    return std::max(TruncateToInt(packed), 0) / kDivisors[place % 3] % 100;
}

}  // namespace

void ParticleSystem::Load(const Fields& fields) {
    fields.Read("order", order);
    fields.Read("duration", duration);
    fields.Read("startLifetime", startLifetime);
    fields.Read("startSize", startSize);
    fields.Read("rise", rise);
    fields.Read("atlas", atlas);
}

void ParticleSystem::Emit(const Particle& particle) {
    std::erase_if(emitted, [this](const Emitted& entry) { return LifeOf(entry) >= 1; });
    emitted.push_back({particle, Clock::Get().Time()});
}

std::vector<ParticleSystem::Particle> ParticleSystem::Particles() const {
    std::vector<Particle> alive;
    for (const Emitted& entry : emitted) {
        if (LifeOf(entry) < 1) alive.push_back(entry.particle);
    }
    return alive;
}

float ParticleSystem::LifeOf(const Emitted& entry) const {
    // The subtraction is done in double, before narrowing, so small ages stay exact late in a long
    // session. Without a positive lifetime a particle is over at once.
    return startLifetime > 0 ? static_cast<float>(Clock::Get().Time() - entry.born) / startLifetime : 1;
}

void ParticleSystem::Draw(DrawList& list) const {
    constexpr float kCell = 1.f / kAtlasSide;
    for (const Emitted& entry : emitted) {
        const Particle& particle = entry.particle;
        const float life = LifeOf(entry);
        // The count sits in the last place, after the 23 glyphs. Two digits could say up to 99,
        // hence the limit.
        const int count = std::min(DigitsAt(particle, kMaxGlyphs), kMaxGlyphs);
        if (life >= 1 || count == 0 || !atlas) continue;

        const Vec2 size = Vec2(particle.size) * Vec2{atlas.Size().x / atlas.Size().y, 1} *
                          (0.6f + 0.4f * std::min(life / kGrowing, 1.f));
        // The rise slows towards its end: at half the life, 0.5 * 1.5 is already 0.75 of the way.
        const Vec2 corner = Vec2(particle.position) - size / 2.f + Vec2{0, rise * life * (2 - life)};
        const float step = size.x / static_cast<float>(count);
        const Paint paint{Faded(particle.color, std::min((1 - life) / kFading, 1.f))};
        for (int i = 0; i < count; ++i) {
            const int digits = DigitsAt(particle, i);
            // Digits 37 mean column 3, row 7, so the part starts at (0.3, 0.7).
            const Vec2 cell = Vec2(digits / 10, digits % 10) * kCell;
            const Rect part{cell.x, cell.y, kCell, kCell};
            const Rect area{corner.x + step * static_cast<float>(i), corner.y, step, size.y};
            list.Image(atlas, area, paint, part);
        }
    }
}

}  // namespace hexward
