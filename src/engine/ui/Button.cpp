#include "engine/ui/Button.h"

#include "engine/core/Screen.h"
#include "engine/graphics/Affine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiRect.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace hexward {
namespace {

bool IsSeen(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        const auto* rect = above->Find<UiRect>();
        if (!above->IsActive() || (rect && !(rect->opacity > 0))) return false;
    }
    return std::abs(PlacementOnScreen(object).Determinant()) > 0;
}

const SceneObject* CanvasOf(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        if (above->Find<Canvas>()) return above;
    }
    return nullptr;
}

// What slides or scrolls that object into view, if anything: where the file puts it is not where the player finds it.
const SceneObject* MoverOf(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        if (std::ranges::any_of(above->GetBehaviours(), &Behaviour::BringsIntoView)) return above;
    }
    return nullptr;
}

// Whether a parent that clips what it holds leaves that point of the object out of sight.
bool IsClippedAway(const SceneObject& object, Vec2 point) {
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        const auto* rect = above->Find<UiRect>();
        if (rect && rect->clip && !BoundsOnScreen(*above).Contains(point)) return true;
    }
    return false;
}

// Whether something on the object or above it fills it with controls as it starts.
bool IsFilledWithControls(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        for (const auto& behaviour : above->GetBehaviours()) {
            if (behaviour->FillsWithControls() == &object) return true;
        }
    }
    return false;
}

// Whether a press on the object goes to it, and not to what lies beneath.
bool TakesPresses(const SceneObject& object) {
    const auto* rect = object.Find<UiRect>();
    const auto* image = object.Find<Image>();
    return (rect && rect->swallowsPointer) || (image && image->blocksPointer) || IsFilledWithControls(object) ||
           std::ranges::any_of(object.GetBehaviours(), [](const auto& behaviour) {
               return dynamic_cast<const PointerHandler*>(behaviour.get()) != nullptr;
           });
}

// Whether that object, as the file lays it out, takes a press at that point of the screen, or hides it from sight: a
// press there would not reach what lies beneath, or the player would not see it.
bool CoversAt(const SceneObject& object, Vec2 point, bool filledWithControls) {
    bool ignoresPointer = false;
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        if (!above->IsActive()) return false;
        const auto* rect = above->Find<UiRect>();
        // A button that takes its parent's rectangle is refused for that, whatever it and all on it lie over.
        if (!rect && above->Find<Button>()) return false;
        if (!rect) continue;
        if (rect->opacity <= 0) return false;
        ignoresPointer = ignoresPointer || rect->ignoresPointer;
    }
    const Affine placement = PlacementOnScreen(object);
    if (placement.Determinant() == 0 || !AreaOf(object).Contains(placement.Inverse()(point)) ||
        IsClippedAway(object, point)) {
        return false;
    }
    const auto* image = object.Find<Image>();
    // A glow adds light and hides nothing, and a faint colour lets what is beneath show through.
    if (image && !image->glow && image->color.a >= 1) return true;
    if (ignoresPointer) return false;
    return filledWithControls || TakesPresses(object);
}

// How far, in screen pixels, what brings that object into view moves it, where that is known.
std::optional<Vec2> ShiftIntoView(const SceneObject& mover) {
    const auto* rect = mover.Find<UiRect>();
    for (const auto& behaviour : mover.GetBehaviours()) {
        const std::optional<Vec2> place = behaviour->PlaceInView();
        if (!place || !rect) continue;
        const Affine parent = mover.Parent() ? PlacementOnScreen(*mover.Parent()) : Affine{};
        return parent.Direction(*place - rect->anchoredPosition);
    }
    return std::nullopt;
}

// The first object drawn over the button's middle that would take a press there or hide the button, if any. Only what
// is drawn on the same canvas counts. What slides with the button covers it wherever they are, and the rest, where the
// button is brought into view, if that can be told.
const SceneObject* CoveredBy(const SceneObject& button, Vec2 centre, std::optional<Vec2> shift) {
    const SceneObject* mover = MoverOf(button);
    const SceneObject* canvas = CanvasOf(button);
    const SceneObject* cover = nullptr;
    // A parent is drawn before its children, and they in their order: what comes after the button, or after one of the
    // objects above it, is drawn over it.
    const std::function<void(const SceneObject&)> visit = [&](const SceneObject& object) {
        const bool movesAlong = mover && object.IsWithin(*mover);
        if (!object.IsActive() || (!movesAlong && !shift) || object.Find<Canvas>()) return;
        if (CoversAt(object, movesAlong ? centre : centre + *shift, IsFilledWithControls(object))) {
            cover = &object;
            return;
        }
        for (const auto& child : object.GetChildren()) {
            if (!cover) visit(*child);
        }
    };
    for (const SceneObject* below = &button; below->Parent() && !cover && below != canvas; below = below->Parent()) {
        const auto& siblings = below->Parent()->GetChildren();
        auto next = std::ranges::find_if(siblings, [&](const auto& child) { return child.get() == below; });
        while (!cover && next != siblings.end() && ++next != siblings.end()) visit(**next);
    }
    return cover;
}

// The file that says where the object goes.
std::string UsedIn(const SceneObject& object) {
    return object.WrittenIn().empty() ? std::string() : FileOf(object.WrittenIn().back());
}

std::string Called(const SceneObject& object) {
    return object.name.empty() ? std::string("without a name") : '"' + object.name + '"';
}

// Where the cover and the object lie in two siblings that a third file places, and the cover keeps within its own, the
// cover's sibling: that file's order draws one over the other. A cover that spills out of its part is at fault itself.
// Otherwise null.
const SceneObject* OrdererOf(const SceneObject& cover, const SceneObject& object) {
    for (const SceneObject* side = &cover; side->Parent(); side = side->Parent()) {
        if (!object.IsWithin(*side->Parent())) continue;
        if (&object == side->Parent()) return nullptr;
        const SceneObject* other = &object;
        while (other->Parent() != side->Parent()) other = other->Parent();
        const std::string placer = UsedIn(*side);
        if (other == side || placer != UsedIn(*other) || placer == UsedIn(cover) || placer == UsedIn(object)) {
            return nullptr;
        }
        const Rect own = BoundsOnScreen(cover);
        const Rect kept = Overlap(own, BoundsOnScreen(*side));
        return kept.width >= own.width - 1 && kept.height >= own.height - 1 ? side : nullptr;
    }
    return nullptr;
}

// The outermost of the object's parents on its canvas that has no room, or whose middle is off the screen.
const SceneObject* PlacedOffTheScreen(const SceneObject& object) {
    const SceneObject* outermost = nullptr;
    for (const SceneObject* above = object.Parent(); above && !above->Find<Canvas>(); above = above->Parent()) {
        if (!above->Find<UiRect>()) continue;
        const Rect bounds = BoundsOnScreen(*above);
        if (!(bounds.width > 0 && bounds.height > 0) || !Screen::Get().Area().Contains(bounds.Centre())) {
            outermost = above;
        }
    }
    return outermost;
}

// Between the object and a parent of another file, the innermost object that a third file places, if any: it brings in
// what holds the object.
const SceneObject* BroughtInBy(const SceneObject& object, const SceneObject& parent) {
    for (const SceneObject* at = object.Parent(); at && at != &parent; at = at->Parent()) {
        const std::string file = UsedIn(*at);
        if (file != UsedIn(object) && file != UsedIn(parent)) return at;
    }
    return nullptr;
}

}  // namespace

void Button::Load(const Fields& fields) {
    fields.Read("onClick", onClick);
    fields.Read("pressedTint", pressedTint);
    fields.Read("disabledTint", disabledTint);
    fields.Read("pressedScale", pressedScale);
}

std::string TooSmallToPress(const SceneObject& object, std::string_view what) {
    const Rect area = AreaOf(object);
    if (area.width >= kFingerSize && area.height >= kFingerSize) return {};
    return fmt::format("{} is {:.0f} by {:.0f} once laid out, and a finger needs {} by {}", what, area.width,
                       area.height, kFingerSize, kFingerSize);
}

std::string WhyNotPressable(const SceneObject& object, std::string_view what) {
    if (std::string problem = TooSmallToPress(object, what); !problem.empty()) return problem;
    const Rect area = AreaOf(object);
    const Vec2 centre = BoundsOf(area, PlacementOnScreen(object)).Centre();
    // Where the player finds it, if that can be told: in a list that scrolls, it may be anywhere.
    const SceneObject* mover = MoverOf(object);
    const std::optional<Vec2> shift = mover ? ShiftIntoView(*mover) : Vec2{0};
    if (shift && !Screen::Get().Area().Contains(centre + *shift)) {
        // A parent of another file that has no room, or lies off the screen itself, is told there; unless a third file
        // brings in the panel that slides the object into view, which the parent has no place for.
        if (const SceneObject* parent = PlacedOffTheScreen(object); parent && UsedIn(*parent) != UsedIn(object)) {
            if (const SceneObject* holder = BroughtInBy(object, *parent); holder && mover && mover->IsWithin(*holder)) {
                Scenes::FailWhereUsed(
                    *holder, fmt::format("it brings in {} {} of {}, which \"{}\" of {} leaves off the screen", what,
                                         Called(object), UsedIn(object), parent->name, UsedIn(*parent)));
            }
            Scenes::FailWherePlaced(
                *parent, fmt::format("it leaves {} {} of {} off the screen", what, Called(object), UsedIn(object)));
        }
        return fmt::format("{} is laid out off the screen", what);
    }
    // A panel that slides into view from a place of its own rests out of sight, and leaves nothing on the board.
    if (shift && *shift != Vec2{0} && Screen::Get().Area().Contains(centre)) {
        return fmt::format("{} shows on the screen while its panel is out of view", what);
    }
    // Scrolled out of sight, it is covered by nothing until it is scrolled back.
    if (IsClippedAway(object, centre)) return {};
    if (const SceneObject* cover = CoveredBy(object, centre, shift)) {
        // What another file lays over it is told there, where it is out of place; unless a third file places both,
        // whose order puts the one over the other.
        if (UsedIn(*cover) != UsedIn(object)) {
            if (const SceneObject* side = OrdererOf(*cover, object)) {
                Scenes::FailWhereUsed(
                    *side, fmt::format("its {} of {} is drawn over {} {} of {}, which no press can reach",
                                       Called(*cover), UsedIn(*cover), what, Called(object), UsedIn(object)));
            }
            Scenes::FailWherePlaced(*cover, fmt::format("it is drawn over {} {} of {}, which no press can reach", what,
                                                        Called(object), UsedIn(object)));
        }
        return fmt::format("{} lies under \"{}\"{}, which is drawn after it and {}", what, cover->name, cover->Makers(),
                           TakesPresses(*cover) ? "takes its presses" : "hides it");
    }
    return {};
}

std::string Button::Unusable() const {
    // Without one it would take its parent's, and lie over every other button there.
    if (!Object().Find<UiRect>()) return "the button has no UiRect of its own";
    const std::string problem = WhyNotPressable(Object(), "the button");
    // What a press at its middle would reach, as the pointer finds it, where nothing else was told.
    if (!problem.empty() || MoverOf(Object())) return problem;
    return CoveredNote(Object(), "button");
}

std::string Button::Unpressable() const {
    return hexward::Unpressable(Object(), "button", true);
}

std::string Unpressable(const SceneObject& object, std::string_view what, bool unseenToo) {
    // Without one it would take its parent's, and lie over every other control there.
    if (!object.Find<UiRect>()) return fmt::format("the {} has no UiRect of its own", what);
    if (std::string problem = TooSmallToPress(object, fmt::format("the {}", what)); !problem.empty()) return problem;
    // Below a list that brings it into view, where the file puts it may be out of sight.
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (std::ranges::any_of(above->GetBehaviours(), &Behaviour::BringsIntoView)) return {};
    }
    const Vec2 centre = BoundsOnScreen(object).Centre();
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
