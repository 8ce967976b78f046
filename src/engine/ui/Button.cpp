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
    return hexward::Unpressable(Object(), "button", false);
}

std::string Button::Unpressable() const {
    return hexward::Unpressable(Object(), "button", true);
}

std::string Unpressable(const SceneObject& object, std::string_view what, bool unseenToo) {
    // Without one it would take its parent's, and lie over every other control there.
    if (!object.Find<UiRect>()) return fmt::format("the {} has no UiRect of its own", what);
    const Rect area = AreaOf(object);
    if (!(area.width >= kFingerSize && area.height >= kFingerSize)) {
        return fmt::format("the {} is {:.0f} by {:.0f} once laid out, and a finger needs {} by {}", what, area.width,
                           area.height, kFingerSize, kFingerSize);
    }
    // Below a list that brings it into view, where the file puts it may be out of sight.
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (std::ranges::any_of(above->GetBehaviours(), &Behaviour::BringsIntoView)) return {};
    }
    const Vec2 centre = BoundsOf(area, PlacementOnScreen(object)).Centre();
    if (!Screen::Get().Area().Contains(centre)) return fmt::format("the {} is laid out off the screen", what);
    // What is unseen as the screen opens may be shown later, and is judged then.
    if (!IsSeen(object)) {
        if (!unseenToo) return {};
        return fmt::format("the {} is not seen: it, or what holds it, is hidden or fully transparent", what);
    }
    return CoveredNote(object, what);
}

std::string CoveredNote(const SceneObject& control, std::string_view what) {
    const SceneObject* cover = Canvases::CoverOf(control);
    if (!cover) return {};
    // Either may be the one that moved.
    return fmt::format("the {} lies under \"{}\"{}, which is drawn after it and takes its presses", what, cover->name,
                       cover->Makers());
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
