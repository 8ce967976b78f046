// Passes on a press of its object: to the operation bound in data, and then to its observers.
#pragma once

#include "engine/reactive/Subject.h"
#include "engine/scene/Fields.h"
#include "engine/ui/PointerHandlers.h"

namespace hexward {

class PointerDown : public Behaviour, public PointerDownHandler {
public:
    Subject<PointerEvent> onPointerDown;

    void OnPointerDown(const PointerEvent& event) override {
        bound();
        onPointerDown.Publish(event);
    }

private:
    void Load(const Fields& fields) override { fields.Read("onPointerDown", bound); }

    Operation bound;
};

}  // namespace hexward
