// The circle that shows how far the selected tower reaches.
#pragma once

#include "engine/ecs/Entity.h"
#include "engine/scene/Behaviour.h"

namespace hexward {

class VisualEffect;

class TowerZoneController : public Behaviour {
    void Load(const Fields& fields) override;
    void Start() override;

    void Show(Entity tower);
    void Resize(float radius);

    Entity selectedTower;
    // A circle one unit across.
    Ref<VisualEffect> effect;
};

}  // namespace hexward
