#include "engine/ui/Button.h"

#include "engine/ui/PointerRouter.h"

namespace hexward {

void Button::Load(const Fields& fields) {
    fields.Read("onClick", onClick);
    fields.Read("pressedTint", pressedTint);
    fields.Read("disabledTint", disabledTint);
    fields.Read("pressedScale", pressedScale);
}

Subscription Button::WhenClicked(Lifetime& owner, Callback listener) {
    return clicked.Subscribe(owner, [listener = std::move(listener)](const PointerEvent&) { listener(); });
}

void Button::OnPointerClick(const PointerEvent& event) {
    if (!interactable) return;
    onClick();
    clicked.Publish(event);
}

bool Button::IsPressed() const {
    return interactable && PointerRouter::Get().IsPressing(Object());
}

Color Button::Tint() const {
    if (!interactable) return disabledTint;
    return IsPressed() ? pressedTint : Color{};
}

}  // namespace hexward
