#include "engine/ui/Toggle.h"

namespace hexward {

void Toggle::Load(const Fields& fields) {
    Button::Load(fields);
    fields.Read("whenOn", whenOn);
    fields.Read("whenOff", whenOff);
}

void Toggle::SetOn(bool value) {
    isOn = value;
    // By opacity: an object that is activated for the first time is not drawn until the next frame, which would blink.
    if (whenOn) whenOn->opacity = isOn ? 1 : 0;
    if (whenOff) whenOff->opacity = isOn ? 0 : 1;
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (interactable) SetOn(!isOn);
    Button::OnPointerClick(event);
}

}  // namespace hexward
