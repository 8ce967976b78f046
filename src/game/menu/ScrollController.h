// Draws the carousel to the nearest planet once it is let go, and makes that one the largest.
#pragma once

#include "engine/ui/ScrollView.h"

namespace hexward {

// It stands on the carousel's content, whose children are the planets.
class ScrollController : public Behaviour {
    void Load(const Fields& fields) override;
    void Start() override;
    void Update() override;
    void Approach(const SceneObject& chosen, float snapPoint);

    Ref<ScrollView> scroll;
    // Where the carousel was let go.
    float scrollPos = 0;
    bool isLoaded = false;
};

}  // namespace hexward
