/*
 * Scrolls the content by changing its anchored position. Drags, the wheel, SetValue and flings all
 * go through MoveTo, which keeps the distance travelled between 0 and Range. The distance is read
 * back from the rectangles each time instead of being stored. Update measures the speed during a
 * drag and spends it as a fling afterwards.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <utility>

namespace hexward {
namespace {

constexpr float kUnitsPerNotch = 120;
// Per second: how fast the measured speed follows the finger, and how fast a fling dies away.
constexpr float kFollowRate = 20;
constexpr float kFriction = 4;
constexpr float kRestingSpeed = 10;

}  // namespace

void ScrollView::Load(const Fields& fields) {
    fields.Require("content", content);
    fields.Read("horizontal", horizontal);
}

void ScrollView::OnDeactivate() {
    // A behaviour that is not running gets no OnEndDrag, so the drag has to be closed here.
    dragging = false;
    speed = 0;
}

float ScrollView::Range() const {
    const Rect view = AreaOf(Object());
    return std::max(horizontal ? content->Width() - view.width : content->Height() - view.height, 0.0f);
}

float ScrollView::Travelled() const {
    const Rect view = AreaOf(Object());
    const Rect area = content->AreaInParent();
    // Y grows upwards, so this is how far the content's top edge lies above the view's.
    return horizontal ? view.x - area.x : (area.y + area.height) - (view.y + view.height);
}

void ScrollView::MoveTo(float travelled) {
    // Moves by the difference, so the anchors need not be known.
    content->anchoredPosition += Forward() * (std::clamp(travelled, 0.0f, Range()) - Travelled());
}

float ScrollView::Value() const {
    const float range = Range();
    return range > 0 ? std::clamp(Travelled() / range, 0.0f, 1.0f) : 0;
}

void ScrollView::SetValue(float value) {
    speed = 0;
    // A NaN would pass through the clamp and spoil the position for good.
    if (std::isfinite(value)) MoveTo(value * Range());
}

void ScrollView::OnDrag(const PointerEvent& event) {
    dragging = true;
    // Screen pixels become canvas units: on a vertical view at scale 2, a delta of (5, 30) counts
    // as 15.
    draggedThisFrame = glm::dot(event.delta, Forward()) / Canvas::ScaleFactor();
    MoveTo(Travelled() + draggedThisFrame);
}

void ScrollView::OnWheel(const Vec2& notches) {
    speed = 0;
    MoveTo(Travelled() + ((horizontal ? notches.x : 0) - notches.y) * kUnitsPerNotch);
}

void ScrollView::Update() {
    const float dt = Clock::Get().UnscaledDeltaTime();
    // Taking the value resets it, so a frame without a drag event counts as standing still, and a
    // finger that rests before it lifts flings little or not at all.
    const float dragged = std::exchange(draggedThisFrame, 0.0f);
    if (dragging) {
        // The exponential makes the smoothing independent of the frame rate. With dt = 0.05 the
        // speed closes 1 - 1/e, about 63%, of the gap.
        if (dt > 0) speed += (dragged / dt - speed) * (1 - std::exp(-kFollowRate * dt));
    } else if (Input::Get().GetPointer().held || std::abs(speed) < kRestingSpeed) {
        speed = 0;
    } else {
        MoveTo(Travelled() + speed * dt);
        speed *= std::exp(-kFriction * dt);
    }
}

}  // namespace hexward
