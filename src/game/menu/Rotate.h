// Gives its object half a turn, clockwise, when it is pressed.
#pragma once

#include "engine/reactive/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerHandlers.h"

namespace hexward {

class Rotate : public Behaviour, public PointerDownHandler {
public:
    void OnPointerDown(const PointerEvent&) override;

private:
    Task<> Turn(float duration);

    bool rotating = false;
};

}  // namespace hexward
