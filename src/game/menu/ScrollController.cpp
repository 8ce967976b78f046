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
    for (std::size_t i = 0; i < count; ++i) {
        const float snapPoint = interval * static_cast<float>(i);
        if (std::abs(scrollPos - snapPoint) < interval / 2) Approach(Object().Child(i), snapPoint);
    }
}

void ScrollController::Approach(const SceneObject& chosen, float snapPoint) {
    scroll->SetValue(std::lerp(scroll->Value(), snapPoint, kPull));
    for (const auto& planet : Object().GetChildren()) {
        const Vec2 wanted{planet.get() == &chosen ? 1 : kDistantScale};
        planet->scale = {glm::mix(Vec2{planet->scale}, wanted, kPull), 0};
    }
}

}  // namespace hexward
