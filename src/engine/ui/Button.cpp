#include "engine/ui/Button.h"

#include "engine/core/Screen.h"
#include "engine/graphics/Affine.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiRect.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace hexward {
namespace {

// The least that a fingertip can aim at, in canvas units. The smallest button that the game ships is 100 across.
constexpr float kFingerSize = 60;

bool IsSeen(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        const auto* rect = above->Find<UiRect>();
        if (!above->IsActive() || (rect && !(rect->opacity > 0))) return false;
    }
    return std::abs(PlacementOnScreen(object).Determinant()) > 0;
}

}  // namespace

void Button::Load(const Fields& fields) {
    fields.Read("onClick", onClick);
    fields.Read("pressedTint", pressedTint);
    fields.Read("disabledTint", disabledTint);
    fields.Read("pressedScale", pressedScale);
}

std::string Button::Unusable() const {
    // Without one it would take its parent's, and lie over every other button there.
    if (!Object().Find<UiRect>()) return "the button has no UiRect of its own";
    const Rect area = AreaOf(Object());
    if (!(area.width >= kFingerSize && area.height >= kFingerSize)) {
        return fmt::format("the button is {:.0f} by {:.0f} once laid out, and a finger needs {} by {}", area.width,
                           area.height, kFingerSize, kFingerSize);
    }
    for (const SceneObject* above = &Object(); above; above = above->Parent()) {
        if (std::ranges::any_of(above->GetBehaviours(), &Behaviour::BringsIntoView)) return {};
    }
    const Vec2 centre = BoundsOf(area, PlacementOnScreen(Object())).Centre();
    if (!Screen::Get().Area().Contains(centre)) return "the button is laid out off the screen";
    return CoveredNote(Object(), "button");
}

std::string CoveredNote(const SceneObject& control, std::string_view what) {
    const SceneObject* cover = Canvases::CoverOf(control);
    if (!cover) return {};
    return fmt::format("the {} lies under \"{}\"{}, which is drawn after it and takes its presses", what, cover->name,
                       cover->Makers());
}

std::string Button::Unpressable() const {
    if (!IsSeen(Object())) return "the button is not seen: it, or what holds it, is hidden or fully transparent";
    return Unusable();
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
