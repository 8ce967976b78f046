// Moves, scales and fades interface objects over unscaled time, so that a pause never freezes one half-way.
//
//     TweenScale(Object(), Vec3{0}, 0.5f, Ease::easeInOutQuad).OnComplete([this] { Object().Destroy(); });
#pragma once

#include "engine/core/Facility.h"
#include "engine/reactive/Scheduler.h"
#include "engine/ui/Easing.h"
#include "engine/ui/UiRect.h"

#include <memory>
#include <optional>
#include <vector>

namespace hexward {

// A tween ends with its object. Set it up at once: the reference is not for keeping.
class Tween {
public:
    using Getter = Vec3 (*)(const SceneObject&);
    using Setter = void (*)(SceneObject&, Vec3);

    Tween(SceneObject& object, Getter get, Setter set, Vec3 to, float seconds, Ease ease)
        : object(object), get(get), set(set), to(to), seconds(seconds), ease(ease) {}

    // It starts from the value that it finds once the delay is over.
    Tween& Delay(float delay);
    // Not called for a tween that was cancelled.
    Tween& OnComplete(Callback action);

private:
    friend class Tweens;

    bool IsLive() const { return object && !object->IsDestroyed(); }
    void Advance(float dt);

    Ref<SceneObject> object;
    Getter get;
    Setter set;
    std::optional<Vec3> from;
    Vec3 to;
    float seconds;
    Ease ease;
    float elapsed = 0;
    Callback onComplete;
};

// None changes anything inside the call that starts it, not even one of 0 seconds.
Tween& TweenMove(UiRect& rect, Vec2 anchoredPosition, float seconds, Ease ease = Ease::linear);
Tween& TweenScale(SceneObject& object, Vec3 scale, float seconds, Ease ease = Ease::linear);
Tween& TweenFade(UiRect& rect, float opacity, float seconds, Ease ease = Ease::linear);
// Leaves the object as it is just now.
void CancelTweens(const SceneObject& object);

class Tweens : public Facility<Tweens> {
public:
    Tween& Add(Tween tween) { return *running.emplace_back(std::make_unique<Tween>(std::move(tween))); }
    void Cancel(const SceneObject& object);
    void Advance(float dt);

private:
    std::vector<std::unique_ptr<Tween>> running;
};

}  // namespace hexward
