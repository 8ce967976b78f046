#include "game/menu/ScrollController.h"

#include "engine/input/Input.h"
#include "game/menu/LevelPanelController.h"

#include <glm/common.hpp>

#include <cmath>

namespace hexward {
namespace {

// The share of the remaining way that one frame covers.
constexpr float kPull = 0.1f;
constexpr float kDistantScale = 0.8f;

}  // namespace

void ScrollController::Load(const Fields& fields) {
    fields.Require("scroll", scroll);
}

void ScrollController::Start() {
    LevelPanelController::state.Subscribe(
        *this, [this](LevelPanelState state) { isLoaded = state == LevelPanelState::LOADED; });
}

void ScrollController::Update() {
    const std::size_t count = Object().GetChildren().size();
    if (!isLoaded || count < 2) return;
    if (Input::Get().GetPointer().held) {
        scrollPos = scroll->Value();
        return;
    }
    const float interval = 1 / static_cast<float>(count - 1);
    if (const auto chosen = SnapIndex(scrollPos, count))
        Approach(Object().Child(*chosen), interval * static_cast<float>(*chosen));
}

std::optional<std::size_t> ScrollController::SnapIndex(float scrollPos, std::size_t count) {
    if (count < 2) return std::nullopt;
    // Counted in planets, the edges of the bands are whole halves, which rounding cannot shift: no position then lies
    // in two bands, and one on an edge lies in none.
    const float last = static_cast<float>(count - 1);
    const float planets = scrollPos * last;
    const float nearest = std::round(planets);
    if (!(std::abs(planets - nearest) < 0.5f) || nearest < 0 || nearest > last) return std::nullopt;
    return static_cast<std::size_t>(nearest);
}

void ScrollController::Approach(const SceneObject& chosen, float snapPoint) {
    scroll->SetValue(std::lerp(scroll->Value(), snapPoint, kPull));
    for (const auto& planet : Object().GetChildren()) {
        const Vec2 wanted{planet.get() == &chosen ? 1 : kDistantScale};
        planet->scale = {glm::mix(Vec2{planet->scale}, wanted, kPull), 0};
    }
}

}  // namespace hexward
