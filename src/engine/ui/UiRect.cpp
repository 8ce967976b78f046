/*
 * Works out the size and place of interface rectangles from their anchors, their pivot and the
 * layout that may arrange them. Sizes come first: one that depends on the parent climbs the tree
 * until a rectangle, or at last the screen, can answer. AreaInParent places the box from them,
 * PlacementInParent turns that into a transform about the pivot, and PlacementOnScreen joins those
 * transforms from the root down.
 */
#include "engine/ui/UiRect.h"

#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"

#include <glm/common.hpp>

namespace hexward {
namespace {

struct AnchorPreset {
    std::string_view name;
    Vec2 min, max;
};

constexpr AnchorPreset kAnchorPresets[] = {
    {"topLeft", {0, 1}, {0, 1}},
    {"top", {0.5f, 1}, {0.5f, 1}},
    {"topRight", {1, 1}, {1, 1}},
    {"left", {0, 0.5f}, {0, 0.5f}},
    {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},
    {"bottomLeft", {0, 0}, {0, 0}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"bottomRight", {1, 0}, {1, 0}},
    {"topEdge", {0, 1}, {1, 1}},
    {"across", {0, 0.5f}, {1, 0.5f}},
    {"bottomEdge", {0, 0}, {1, 0}},
    {"leftEdge", {0, 0}, {0, 1}},
    {"fill", {0, 0}, {1, 1}},
    {"rightEdge", {1, 0}, {1, 1}},
};

const AnchorPreset& PresetNamed(const Data& field) {
    const auto name = field.As<std::string>();
    for (const AnchorPreset& preset : kAnchorPresets) {
        if (preset.name == name) return preset;
    }
    field.Fail("unknown anchor \"" + name + "\"");
}

// At a scale factor of 1.5, a screen of 1920 by 1080 pixels is 1280 by 720 here. PlacementOnScreen
// applies the same factor at the root to come back to pixels.
Vec2 ScreenInCanvasUnits() {
    return Screen::Get().Size() / Canvas::ScaleFactor();
}

}  // namespace

void UiRect::Load(const Fields& fields) {
    if (const auto anchor = fields.Find("anchor")) {
        const AnchorPreset& preset = PresetNamed(*anchor);
        anchorMin = preset.min;
        anchorMax = preset.max;
        // The pivot follows the anchors: topEdge, from (0, 1) to (1, 1), gets (0.5, 1) and so
        // hangs from the parent's top.
        pivot = (preset.min + preset.max) / 2.0f;
    }
    fields.Read("anchorMin", anchorMin);
    fields.Read("anchorMax", anchorMax);
    fields.Read("pivot", pivot);
    fields.ReadWithin("position", anchoredPosition, -kFarthestOnCanvas, kFarthestOnCanvas);
    // May be negative: between the anchors of fill, -20 makes the box 20 units smaller than its
    // parent.
    fields.ReadWithin("size", extraSize, -kFarthestOnCanvas, kFarthestOnCanvas);
    fields.Read("fitContent", fitContent);
    fields.ReadWithin("opacity", opacity, 0, 1);
}

const UiRect* UiRect::ParentRect() const {
    return Object().Parent() ? Object().Parent()->FindUpwards<UiRect>() : nullptr;
}

// Only a layout on the direct parent counts, whereas ParentRect climbs past objects without a
// rectangle. A child that the layout does not arrange falls back on its anchors.
const Layout* UiRect::ArrangedBy() const {
    const Layout* layout = Object().Parent() ? Object().Parent()->Find<Layout>() : nullptr;
    return layout && Layout::RectToArrange(Object()) ? layout : nullptr;
}

// Widths are handed down the tree and heights may be handed up it, which is why the two are worked out apart.
float UiRect::Width() const {
    if (const Layout* layout = ArrangedBy()) return layout->WidthOf(*this);
    if (anchorMin.x == anchorMax.x) return extraSize.x;
    const UiRect* parent = ParentRect();
    return (parent ? parent->Width() : ScreenInCanvasUnits().x) * (anchorMax.x - anchorMin.x) + extraSize.x;
}

float UiRect::Height() const {
    if (const Layout* layout = ArrangedBy()) return layout->HeightOf(*this);
    if (fitContent) return PreferredHeight();
    if (anchorMin.y == anchorMax.y) return extraSize.y;
    const UiRect* parent = ParentRect();
    return (parent ? parent->Height() : ScreenInCanvasUnits().y) * (anchorMax.y - anchorMin.y) + extraSize.y;
}

float UiRect::PreferredHeight() const {
    if (const auto* element = Object().Find<LayoutElement>(); element && element->preferredHeight) {
        return *element->preferredHeight;
    }
    if (const auto* layout = Object().Find<Layout>()) return layout->ContentHeight();
    // Needs the width but must not ask for the height, which under fitContent would lead back
    // here. The size that was set is the least: text 30 high in a box of 50 gives 50.
    if (const auto* label = Object().Find<Label>()) return std::max(label->HeightAt(Width()), extraSize.y);
    return extraSize.y;
}

Rect UiRect::Area() const {
    const Vec2 size = Size();
    return RectOf(-pivot * size, size);
}

Rect UiRect::AreaInParent() const {
    const Vec2 size = Size();
    const Rect parent = Object().Parent() ? AreaOf(*Object().Parent()) : RectOf({0, 0}, ScreenInCanvasUnits());
    if (const Layout* layout = ArrangedBy()) {
        // The inset runs down from the top left, while y grows upwards: in a parent from -150 to
        // 150, an inset of 10 and a height of 40 put the bottom at 100.
        const Vec2 inset = layout->InsetOf(*this);
        return RectOf({parent.x + inset.x, parent.y + parent.height - inset.y - size.y}, size);
    }
    // The pivot also picks the point between the anchors. For topEdge in a parent of 400 by 300
    // about its centre that is (0, 150), so a box of 400 by 50 starts at (-200, 100).
    const Vec2 anchor =
        Vec2{parent.x, parent.y} + Vec2{parent.width, parent.height} * glm::mix(anchorMin, anchorMax, pivot);
    return RectOf(anchor + anchoredPosition - pivot * size, size);
}

Rect UiRect::ScreenRect() const {
    return BoundsOf(Area(), PlacementOnScreen(Object()));
}

Vec3 UiRect::WorldPosition() const {
    return Camera::Current().ScreenToWorld(PlacementOnScreen(Object()).origin);
}

Rect AreaOf(const SceneObject& object) {
    const auto* rect = object.FindUpwards<UiRect>();
    return rect ? rect->Area() : RectOf({0, 0}, ScreenInCanvasUnits());
}

Affine PlacementInParent(const SceneObject& object) {
    Affine placement = Affine::Of(object.position, object.rotation, object.scale);
    if (const auto* rect = object.Find<UiRect>()) {
        const Rect area = rect->AreaInParent();
        // Area is measured from the pivot, so the origin must be the pivot's point. It replaces
        // the object's own position; rotation and scale stay.
        placement.origin = Vec2{area.x, area.y} + rect->pivot * Vec2{area.width, area.height};
    }
    return placement;
}

Affine PlacementOnScreen(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    const Affine above = parent ? PlacementOnScreen(*parent) : Affine::Of(Vec2{0}, 0, Vec2{Canvas::ScaleFactor()});
    return above * PlacementInParent(object);
}

Rect BoundsOnScreen(const SceneObject& object) {
    return BoundsOf(AreaOf(object), PlacementOnScreen(object));
}

}  // namespace hexward
