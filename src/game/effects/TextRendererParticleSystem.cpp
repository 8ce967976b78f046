/*
 * Looks up an atlas cell for each character, packs the cells as decimal digits into two vectors of
 * four floats, and emits one particle that carries them. Amounts are formatted as text first and
 * then take the same path. Load has to run before anything is spawned, as it supplies both the
 * characters and the particle system.
 */
#include "game/effects/TextRendererParticleSystem.h"

#include "engine/core/Numbers.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/Fields.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace hexward {
namespace {

constexpr int kSide = ParticleSystem::kAtlasSide;
constexpr std::size_t kCellsPerFloat = 3;
// Two vectors carry 2 * 4 * 3 = 24 cells, so Cells must have at least that many, and no more if
// the number in its last place is to be sent.
constexpr std::size_t kCellsPerVector = 4 * kCellsPerFloat;

// The glyphs, and in the last place their number.
using Cells = std::array<Cell, ParticleSystem::kMaxGlyphs + 1>;

char LowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Two decimal digits a cell: six digits are as many as a float holds exactly.
float PackFloat(std::span<const Cell> group) {
    int packed = 0;
    // Cells (1, 9), (0, 5) and (2, 3) build up 19, 1905 and 190523. Glyph columns and rows must
    // stay below 10 to keep their digits apart.
    for (const Cell cell : group) packed = packed * 100 + cell.x * 10 + cell.y;
    return static_cast<float>(packed);
}

Vec4 CreateCustomData(const Cells& cells, std::size_t offset) {
    const auto group = [&](std::size_t k) {
        return PackFloat(std::span(cells).subspan(offset + k * kCellsPerFloat, kCellsPerFloat));
    };
    return {group(0), group(1), group(2), group(3)};
}

}  // namespace

Cell SymbolsTextureData::GetTextureCoordinates(char c) const {
    const auto found = std::ranges::find(chars, LowerCase(c), LowerCase);
    if (found == chars.end()) return {0, 0};
    const auto index = static_cast<int>(found - chars.begin());
    // On an atlas with a side of 10, index 23 would be column 3 and row 10 - 1 - 2 = 7.
    return {index % kSide, kSide - 1 - index / kSide};
}

void TextRendererParticleSystem::Load(const Fields& fields) {
    fields.Require("chars", textureData.chars);
    particleSystem = Object().Get<ParticleSystem>();
}

void TextRendererParticleSystem::SpawnParticle(Vec3 position, std::string_view message, Color color,
                                               std::optional<float> startSize) {
    const std::string_view shown = message.substr(0, ParticleSystem::kMaxGlyphs);
    Cells cells;
    cells.fill({0, 0});
    std::ranges::transform(shown, cells.begin(), [this](char c) { return textureData.GetTextureCoordinates(c); });
    // With column 0 the number may use both digits of its cell: 12 glyphs pack as 0 * 10 + 12.
    cells.back() = Cell(0, shown.size());

    // A start size is a factor on the system's own, but without one the scale is plainly 1.
    const float scale = startSize ? *startSize * particleSystem->startSize : 1;
    particleSystem->Emit({.position = position,
                          .color = color,
                          .size = Vec3(shown.size(), 1, 1) * scale,
                          .custom1 = CreateCustomData(cells, 0),
                          .custom2 = CreateCustomData(cells, kCellsPerVector)});
}

void TextRendererParticleSystem::SpawnParticle(Vec3 position, float amount, Color color,
                                               std::optional<float> startSize) {
    // Rounding comes before the test for zero, so 0.4 shows nothing and 2.6 shows "+3".
    const int whole = TruncateToInt(std::nearbyint(amount));
    if (whole != 0) SpawnParticle(position, fmt::format("{:+}", whole), color, startSize);
}

void TextRendererParticleSystem::TestText() {
    SpawnParticle(Object().WorldPosition(), "10", Color{}, 0.5f);
}

}  // namespace hexward
