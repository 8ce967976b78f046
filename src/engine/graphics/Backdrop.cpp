/*
 * Paints the whole screen as a grid of 8 by 8 quads, whose corners go from the ground colour
 * towards a light mixed from the material.
 */
#include "engine/graphics/Backdrop.h"

#include "engine/core/Screen.h"
#include "engine/graphics/Colors.h"
#include "engine/scene/Fields.h"

#include <algorithm>

namespace hexward {
namespace {

constexpr int kPatches = 8;
constexpr float kFalloff = 4.5f;

}  // namespace

void Backdrop::Load(const Fields& fields) {
    fields.Read("order", order);
    fields.Read("ground", ground);
    fields.Read("material", material);
    fields.Read("strength", strength);
}

void Backdrop::Draw(DrawList& list) const {
    const Color light = Mixed(material.GetColor("_ColorTo0", ground), material.GetColor("_ColorTo1", ground),
                              std::clamp(material.GetFloat("_WaveProgress"), 0.f, 1.f));
    const auto corner = [&](int x, int y) {
        const Vec2 place = Vec2(x, y) / float{kPatches};
        // At the centre the exponent is 0 and the light has its full strength; in a corner of the
        // screen the squared distance is 0.5, and exp(-2.25) leaves about a tenth.
        const float lit = strength * std::exp(-kFalloff * glm::dot(place - 0.5f, place - 0.5f));
        return DrawList::Corner{.position = place * Screen::Get().Size(), .color = Mixed(ground, light, lit)};
    };
    // The corners are already in screen pixels, so no earlier transform may act on them.
    list.transform = {};
    for (int y = 0; y < kPatches; ++y) {
        for (int x = 0; x < kPatches; ++x) {
            list.Quad({corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1)});
        }
    }
}

}  // namespace hexward
