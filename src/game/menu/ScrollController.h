// Draws the carousel to the nearest planet once it is let go, and makes that one the largest.
#pragma once

#include "engine/ui/ScrollView.h"

#include <optional>

namespace hexward {

// It stands on the carousel's content, whose children are the planets.
class ScrollController : public Behaviour {
public:
    // The planet that the carousel moves to when it is let go there: none on the very edge between two planets' bands.
    static std::optional<std::size_t> SnapIndex(float scrollPos, std::size_t count);

private:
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
