/*
 * Moves, scales and fades objects over time. The Tween functions describe each change as a getter
 * and a setter on Vec3, so that a single Advance serves all three. Tweens steps the running ones
 * and drops the finished or cancelled ones after the loop; a tween without an object counts as
 * both.
 */
#include "engine/ui/Tweens.h"

#include <glm/common.hpp>

namespace hexward {

Tween& Tween::Delay(float delay) {
    // The delay is time below zero: after Delay(0.5), two steps of 0.25 bring the tween to its
    // start.
    elapsed = -delay;
    return *this;
}

Tween& Tween::OnComplete(Callback action) {
    onComplete = std::move(action);
    return *this;
}

void Tween::Advance(float dt) {
    elapsed += dt;
    if (elapsed < 0) return;
    if (elapsed < seconds) {
        // Read at the first step past the delay, not at creation, so the tween starts from
        // wherever the object is by then.
        if (!from) from = get(*object);
        set(*object, glm::mix(*from, to, Eased(ease, elapsed / seconds)));
        return;
    }
    set(*object, to);
    // Let go before the completion runs, so that the tween is already over for whatever the
    // completion does. A duration of 0 also ends up here at once, without a division by it.
    object = nullptr;
    if (onComplete) Guarded("A tween's completion", onComplete);
}

Tween& TweenMove(UiRect& rect, Vec2 anchoredPosition, float seconds, Ease ease) {
    const auto get = [](const SceneObject& object) { return Vec3{object.Get<UiRect>().anchoredPosition, 0}; };
    const auto set = [](SceneObject& object, Vec3 value) { object.Get<UiRect>().anchoredPosition = value; };
    return Tweens::Get().Add({rect.Object(), get, set, {anchoredPosition, 0}, seconds, ease});
}

Tween& TweenScale(SceneObject& object, Vec3 scale, float seconds, Ease ease) {
    const auto get = [](const SceneObject& scaled) { return scaled.scale; };
    const auto set = [](SceneObject& scaled, Vec3 value) { scaled.scale = value; };
    return Tweens::Get().Add({object, get, set, scale, seconds, ease});
}

Tween& TweenFade(UiRect& rect, float opacity, float seconds, Ease ease) {
    const auto get = [](const SceneObject& object) { return Vec3{object.Get<UiRect>().opacity}; };
    // The opacity was copied into all three components, so any one of them would do.
    const auto set = [](SceneObject& object, Vec3 value) { object.Get<UiRect>().opacity = value.x; };
    return Tweens::Get().Add({rect.Object(), get, set, Vec3{opacity}, seconds, ease});
}

void CancelTweens(const SceneObject& object) {
    Tweens::Get().Cancel(object);
}

void Tweens::Cancel(const SceneObject& object) {
    for (const auto& tween : running) {
        // Only marks the tween, since a completion may call this while Advance goes through the
        // list by index. The object stays as it is and the completion is not run.
        if (tween->object.Get() == &object) tween->object = nullptr;
    }
}

void Tweens::Advance(float dt) {
    // By index: a completion may start more, and those wait for the next frame.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        // Checked just before each step, as an earlier completion in this frame may have cancelled
        // this tween.
        if (running[i]->IsLive()) running[i]->Advance(dt);
    }
    std::erase_if(running, [](const auto& tween) { return !tween->IsLive(); });
}

}  // namespace hexward
