/*
 * Flattens the trees of the active canvases into one list in drawing order, where each object
 * carries the placement, tint, clip and press holder that come down to it from above. Drawing
 * walks the list forwards and hit testing walks it backwards, so what is drawn last is pressed
 * first. Drawing, hit testing and the listings each build the list anew in one shared buffer,
 * while CoverOf builds its own from a single tree.
 */
#include "engine/ui/Canvases.h"

#include "engine/graphics/Colors.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/VisualEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <algorithm>

namespace hexward {
namespace {

bool Exists(const Rect& rect) {
    return rect.width >= 0 && rect.height >= 0;
}

// The centre maps to itself: at 100 with a scale of 0.95 the offset is 5, and 5 + 95 is 100 again.
Affine ScaledAbout(Vec2 centre, float scale) {
    return Affine::Of(centre * (1 - scale), 0, Vec2{scale});
}

// Among the behaviours that run, or that would once the template that they are read from is made.
bool CatchesPointer(const SceneObject& object) {
    return std::ranges::any_of(object.GetBehaviours(), [](const auto& behaviour) {
        if (!behaviour->RunsOrWouldRun()) return false;
        const auto* image = dynamic_cast<const Image*>(behaviour.get());
        return (image && image->blocksPointer) || dynamic_cast<const PointerHandler*>(behaviour.get());
    });
}

std::string_view TextOf(const SceneObject& object) {
    const auto* label = FindRunning<Label>(object);
    return label && label->color.a > 0 ? std::string_view(label->text) : std::string_view();
}

}  // namespace

void Canvases::Add(Canvas& canvas) {
    // Canvases that are gone must leave first, as the search below calls Order on each one that
    // remains.
    std::erase_if(canvases, [](Ref<Canvas> known) { return !known; });
    // Among equal orders the newcomer goes last and is drawn on top: adding a 0 to 0, 0, 5 puts it
    // third. Nothing sorts the list again, so the order must be loaded before this call.
    canvases.insert(std::ranges::upper_bound(canvases, canvas.Order(), {}, [](Ref<Canvas> c) { return c->Order(); }),
                    canvas);
}

Rect Canvases::Shown::VisibleBounds() const {
    const Rect onScreen = Overlap(BoundsOf(area, placement), Screen::Get().Area());
    return clip ? Overlap(onScreen, *clip) : onScreen;
}

bool Canvases::Shown::Contains(Vec2 point) const {
    // The point is taken back into the object's own space, so a turned object is hit by its true
    // shape. The inverse exists because GatherTree drops placements with a zero determinant.
    return (!clip || clip->Contains(point)) && area.Contains(placement.Inverse()(point));
}

const std::vector<Canvases::Shown>& Canvases::Gather() const {
    gathered.clear();
    for (const Ref<Canvas> canvas : canvases) {
        if (!canvas || !canvas->IsActive()) continue;
        const SceneObject* above = canvas->Object().Parent();
        const Affine placement = above ? PlacementOnScreen(*above) : Affine{};
        GatherTree(canvas->Object(), {.placement = placement, .drawnPlacement = placement}, gathered);
    }
    return gathered;
}

void Canvases::GatherTree(SceneObject& object, const Shown& parent, std::vector<Shown>& into) {
    if (!object.IsActive() || object.IsDestroyed()) return;
    const auto* rect = object.Find<UiRect>();
    const Affine local = PlacementInParent(object);
    Shown shown{.object = &object,
                .area = rect ? rect->Area() : parent.area,
                .placement = parent.placement * local,
                .drawnPlacement = parent.drawnPlacement * local,
                .tint = rect ? Faded(parent.tint, std::min(rect->opacity, 1.0f)) : parent.tint,
                .clip = parent.clip,
                .ignoresPointer = parent.ignoresPointer || (rect && rect->ignoresPointer),
                .heldBy = rect && rect->swallowsPointer ? &object : parent.heldBy};
    // Leaves out everything below as well, whatever opacity or scale the children have.
    if (shown.tint.a <= 0 || shown.placement.Determinant() == 0) return;
    if (const auto* button = object.Find<Button>()) {
        shown.tint = Tinted(shown.tint, button->Tint());
        // The children are gathered from this same record, so they shrink and change tint with the
        // button.
        shown.drawnPlacement = shown.drawnPlacement * ScaledAbout(shown.area.Centre(), button->Scale());
    }
    // Pushed before its own clip is set, so that clip cuts the children and not the object itself.
    into.push_back(shown);

    if (rect && rect->clip) {
        // The bounds are already cut by the inherited clip, so nested clips only narrow: 50 to 150
        // inside 0 to 100 leaves 50 to 100.
        shown.clip = shown.VisibleBounds();
        if (!Exists(*shown.clip)) return;
    }
    for (const auto& child : object.GetChildren()) GatherTree(*child, shown, into);
}

void Canvases::Draw(DrawList& list) const {
    for (const Shown& shown : Gather()) {
        list.transform = {};
        if (shown.clip) list.PushClip(*shown.clip);
        for (const auto& behaviour : shown.object->GetBehaviours()) {
            if (!behaviour->IsRunning()) continue;
            // Set again for each behaviour, since an effect moves the origin to the middle of the
            // area.
            list.transform = shown.drawnPlacement;
            if (const auto* widget = dynamic_cast<const Widget*>(behaviour.get())) {
                widget->Draw(list, shown.area, shown.tint);
            } else if (const auto* effect = dynamic_cast<const VisualEffect*>(behaviour.get())) {
                list.transform.origin = shown.drawnPlacement(shown.area.Centre());
                effect->Draw(list, 1, shown.tint.a);
            }
        }
        if (shown.clip) list.PopClip();
    }
}

SceneObject* Canvases::HitAmong(const std::vector<Shown>& shown, Vec2 point) {
    const auto hit = std::find_if(shown.rbegin(), shown.rend(), [point](const Shown& candidate) {
        return !candidate.ignoresPointer && candidate.Contains(point) &&
               (candidate.heldBy == candidate.object || CatchesPointer(*candidate.object));
    });
    if (hit == shown.rend()) return nullptr;
    // A press on a child of a holder goes to the holder, even if the child catches the pointer
    // itself.
    return hit->heldBy ? hit->heldBy : hit->object;
}

SceneObject* Canvases::HitAt(Vec2 point) const {
    return HitAmong(Gather(), point);
}

std::vector<std::string> Canvases::VisibleTexts() const {
    std::vector<std::string> texts;
    for (const Shown& shown : Gather()) {
        const std::string_view text = TextOf(*shown.object);
        if (!text.empty() && Exists(shown.VisibleBounds())) texts.emplace_back(text);
    }
    return texts;
}

std::vector<Control> Canvases::Controls() const {
    std::vector<Control> controls;
    // This refers to the shared buffer, so nothing in the loop may gather again; that is why it
    // calls HitAmong and not HitAt.
    const std::vector<Shown>& all = Gather();
    for (auto shown = all.begin(); shown != all.end(); ++shown) {
        SceneObject& object = *shown->object;
        const Rect bounds = shown->VisibleBounds();
        if (!FindRunning<PointerHandler>(object) || bounds.width <= 0 || bounds.height <= 0) continue;

        std::string_view caption;
        // What lies below an object follows it without a gap, so the search stops at the first
        // part outside it. It starts with the object's own text.
        for (auto part = shown; caption.empty() && part != all.end() && part->object->IsWithin(object); ++part) {
            if (Exists(part->VisibleBounds())) caption = TextOf(*part->object);
        }
        const auto* button = object.Find<Button>();
        const SceneObject* hit = HitAmong(all, bounds.Centre());
        controls.push_back({.object = object,
                            .name = object.name,
                            .caption = std::string(caption),
                            .screenRect = bounds,
                            .interactable = !button || button->interactable,
                            .reachable = hit && hit->IsWithin(object)});
    }
    std::ranges::reverse(controls);
    return controls;
}

const SceneObject* Canvases::CoverOf(const SceneObject& control) {
    SceneObject* top = const_cast<SceneObject*>(&control);
    while (top->Parent() && !top->Find<Canvas>()) top = top->Parent();
    const SceneObject* above = top->Parent();
    const Affine placement = above ? PlacementOnScreen(*above) : Affine{};
    std::vector<Shown> shown;
    GatherTree(*top, {.placement = placement, .drawnPlacement = placement}, shown);
    const auto own = std::ranges::find(shown, &control, &Shown::object);
    // A control that is hidden or fully transparent is not in the list, and gets the same null as
    // one that is uncovered.
    if (own == shown.end()) return nullptr;
    // The middle of the part in view: if a clip leaves 0 to 60 of a control 100 wide, the press is
    // tried at 30.
    const SceneObject* hit = HitAmong(shown, own->VisibleBounds().Centre());
    return hit && !hit->IsWithin(control) ? hit : nullptr;
}

}  // namespace hexward
