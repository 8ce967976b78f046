// The progress bar of one tower's upgrade.
#pragma once

#include "engine/ecs/Entity.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"

namespace hexward {

class TowerLoaderController : public Behaviour {
public:
    // Before its first frame. The bar runs for the whole seconds of the duration.
    void Begin(Entity upgraded, int durationMs);
    bool IsFor(Entity entity) const { return entity == tower; }
    void Show() { Object().scale = Vec3{1}; }

private:
    static constexpr float PROGRES_HEIGHT = 10;

    void Load(const Fields& fields) override;
    void Update() override;
    void Hide() { Object().scale = Vec3{0}; }

    // It grows to the width of this object's own rectangle.
    Ref<UiRect> progres;
    Ref<Label> progresText;

    // The whole handle: a sold tower's index is soon given to another.
    Entity tower;
    float durationSeconds = 0;
    float timer = 0;
};

}  // namespace hexward
