// A window onto a larger child, which is moved by dragging, flinging and the wheel.
#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiRect.h"

namespace hexward {

class ScrollView : public Behaviour, public DragHandler, public WheelHandler {
public:
    // As a scrollbar reads: 0 at the top or the left, 1 at the other end. Content that fits reads 0.
    float Value() const;
    // Also ends a fling.
    void SetValue(float value);

    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging = false; }
    void OnWheel(const Vec2& notches) override;
    bool BringsIntoView() const override { return true; }

private:
    void Load(const Fields& fields) override;
    void OnCreate() override { Object().Get<UiRect>().clip = true; }
    void OnDeactivate() override;
    void Update() override;

    // The way the content moves when more of its end comes into view.
    Vec2 Forward() const { return horizontal ? Vec2{-1, 0} : Vec2{0, 1}; }
    float Range() const;
    float Travelled() const;
    void MoveTo(float travelled);

    Ref<UiRect> content;
    bool horizontal = false;
    bool dragging = false;
    float draggedThisFrame = 0;
    float speed = 0;
};

}  // namespace hexward
