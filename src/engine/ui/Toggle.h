// A button that is on or off. A click flips it before the operation and the listeners hear of it.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"

namespace hexward {

class Toggle : public Button {
public:
    bool IsOn() const { return isOn; }
    // Calls nobody.
    void SetOn(bool value);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void Load(const Fields& fields) override;
    void OnCreate() override { SetOn(isOn); }

    bool isOn = false;
    Ref<UiRect> whenOn;
    Ref<UiRect> whenOff;
};

}  // namespace hexward
