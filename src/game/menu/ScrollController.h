// Draws the carousel to the nearest planet once it is let go, and makes that one the largest.
#pragma once

#include "engine/ui/ScrollView.h"

namespace hexward {

// It stands on the carousel's content, whose children are the planets.
class ScrollController : public Behaviour, public WheelHandler {
public:
    // A planet at a time: the snapping would undo any smaller move.
    void OnWheel(const Vec2& notches) override;

private:
    void Load(const Fields& fields) override;
    void Start() override;
    void Update() override;

    bool CanSnap() const { return isLoaded && Object().GetChildren().size() > 1; }
    // From one snap point to the next.
    float Interval() const { return 1 / static_cast<float>(Object().GetChildren().size() - 1); }
    void Approach(const SceneObject& chosen, float snapPoint);

    Ref<ScrollView> scroll;
    // Where the carousel was let go.
    float scrollPos = 0;
    bool isLoaded = false;
};

}  // namespace hexward
