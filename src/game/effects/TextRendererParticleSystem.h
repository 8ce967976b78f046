// Emits a short text as a single particle, with its glyphs packed into the particle's custom data.
#pragma once

#include "game/effects/EffectPool.h"

#include <optional>
#include <string>
#include <string_view>

namespace hexward {

class ParticleSystem;

// Where each character is in the particle system's atlas.
struct SymbolsTextureData {
    // In reading order, from the top left.
    std::string chars;

    // Column and row, with row 0 at the bottom. Case makes no difference, and an unknown character gives (0, 0).
    Cell GetTextureCoordinates(char c) const;
};

class TextRendererParticleSystem : public FreeWhileHidden {
public:
    SymbolsTextureData textureData;

    // A message too long for one particle is cut short.
    void SpawnParticle(Vec3 position, std::string_view message, Color color, std::optional<float> startSize = {});
    // The nearest whole number, with its sign; nothing for zero.
    void SpawnParticle(Vec3 position, float amount, Color color, std::optional<float> startSize = {});
    // Shows a sample where the emitter stands, for tuning its look.
    void TestText();

private:
    void Load(const Fields& fields) override;

    Ref<ParticleSystem> particleSystem;
};

}  // namespace hexward
