// The look of one laser beam: a line in its tower's colour, and an effect that flares at the muzzle and runs along it.
#pragma once

#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/VisualEffect.h"

namespace hexward {

class LaserLine : public Behaviour {
public:
    Ref<LineRenderer> line;

    void Show(Vec3 from, Vec3 to, float width, bool isDouble);

private:
    void Load(const Fields& fields) override;
    void SetLook(float width, Color tint);

    Ref<VisualEffect> flare;
    Color color;
    Color doubleColor;
};

}  // namespace hexward
