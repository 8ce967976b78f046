#include "game/menu/Rotate.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace hexward {
namespace {

constexpr float kShortestSeconds = 1;
constexpr float kLongestSeconds = 3;
// Dot products of two rotations: as good as equal, and a quarter turn apart.
constexpr float kAlike = 0.999999f;
constexpr float kHalfWay = 0.7071f;

}  // namespace

void Rotate::OnPointerDown(const PointerEvent&) {
    if (!rotating) Run(*this, Turn(Random::Get().Range(kShortestSeconds, kLongestSeconds)));
}

Task<> Rotate::Turn(float duration) {
    rotating = true;
    const Quat target = Object().WorldRotation() * RotationAboutZ(-180);
    for (float t = 0; t < 1;) {
        t = std::min(t + Clock::Get().DeltaTime() / duration, 1.0f);
        const Quat current = Object().WorldRotation();
        const Quat next = glm::normalize(current * (1 - t) + target * t);
        // At a high frame rate the first steps are as small as the last ones, and must not end the turn.
        if (glm::dot(next, current) > kAlike && glm::dot(current, target) > kHalfWay) break;
        Object().SetWorldRotation(next);
        co_await NextFrame();
    }
    rotating = false;
}

}  // namespace hexward
