/*
 * Works out where a layout's children go and how high its content is, from the paddings, the
 * spacing and the children's own wishes. Nothing is stored: each inset or content height walks the
 * children again through ForEachBefore, so changes in order, activity or size count at the next
 * query. Children that RectToArrange rejects take up no room. A null child means the walk covers
 * them all, which is how the content heights are measured.
 */
#include "engine/ui/Layout.h"

#include "engine/data/Bounded.h"
#include "engine/scene/Fields.h"
#include "engine/ui/UiRect.h"

#include <algorithm>

namespace hexward {

void LayoutElement::Load(const Fields& fields) {
    fields.ReadWithin("preferredWidth", preferredWidth, 0, kFarthestOnCanvas);
    fields.ReadWithin("preferredHeight", preferredHeight, 0, kFarthestOnCanvas);
    fields.Read("ignoreLayout", ignoreLayout);
}

void Parse(const Data& data, Padding& padding) {
    // A single number fills all four components; the order x, y, z, w is left, bottom, right, top.
    const Vec4 sides = data.IsNumber() ? Vec4{Within<float>(data, -kFarthestOnCanvas, kFarthestOnCanvas)}
                                       : Within<Vec4>(data, -kFarthestOnCanvas, kFarthestOnCanvas);
    padding = {sides.x, sides.y, sides.z, sides.w};
}

const UiRect* Layout::RectToArrange(const SceneObject& child) {
    if (!child.IsActive() || child.IsDestroyed()) return nullptr;
    const auto* element = child.Find<LayoutElement>();
    return element && element->ignoreLayout ? nullptr : child.Find<UiRect>();
}

float Layout::InnerWidth() const {
    return Object().Get<UiRect>().Width() - padding.left - padding.right;
}

void Layout::Load(const Fields& fields) {
    fields.Read("padding", padding);
    // It places the children within its own rectangle, which a copy that lacks one would find only once it is drawn.
    Object().Get<UiRect>();
}

void VerticalLayout::Load(const Fields& fields) {
    Layout::Load(fields);
    fields.ReadWithin("spacing", spacing, -kFarthestOnCanvas, kFarthestOnCanvas);
}

float VerticalLayout::WidthOf(const UiRect& child) const {
    const auto* element = child.Object().Find<LayoutElement>();
    // A preferred width of 0 counts as a wish, since only an unset one falls back to the full
    // inner width.
    return element && element->preferredWidth ? std::min(*element->preferredWidth, InnerWidth()) : InnerWidth();
}

float VerticalLayout::TopOf(const UiRect* child) const {
    float top = padding.top;
    // With a top padding of 10, a spacing of 5 and heights of 30 and 40, a third child starts at
    // 10 + 35 + 45 = 90.
    ForEachBefore(child, [&](const UiRect& above) { top += HeightOf(above) + spacing; });
    return top;
}

float VerticalLayout::ContentHeight() const {
    // TopOf adds a spacing after the last child too, which is taken off here. An empty column has
    // none to take off, so the top padding is the least.
    return std::max(TopOf(nullptr) - spacing, padding.top) + padding.bottom;
}

void GridLayout::Load(const Fields& fields) {
    Layout::Load(fields);
    fields.ReadWithin("cellSize", cellSize, 0, kFarthestOnCanvas);
    fields.ReadWithin("spacing", spacing, -kFarthestOnCanvas, kFarthestOnCanvas);
    fields.ReadWithin("columns", columns, 0, static_cast<int>(kFarthestOnCanvas));
}

int GridLayout::CountBefore(const UiRect* child) const {
    int count = 0;
    ForEachBefore(child, [&](const UiRect&) { ++count; });
    return count;
}

Vec2 GridLayout::InsetOf(const UiRect& child) const {
    const Vec2 step = cellSize + spacing;
    // Three columns of 100 with a spacing of 10 are 3 * 110 - 10 = 320 wide, as the last column
    // has no gap after it.
    const float left = columns > 0 ? CentredInset(static_cast<float>(columns) * step.x - spacing.x) : padding.left;
    return Vec2{left, padding.top} + Vec2{CellAt(CountBefore(&child))} * step;
}

float GridLayout::ContentHeight() const {
    const int count = CountBefore(nullptr);
    // The last child's cell tells the number of rows: 4 children in 3 columns end at index 3, in
    // row 1, so there are 2 rows.
    const float rows = count > 0 ? static_cast<float>(CellAt(count - 1).y + 1) : 0;
    return padding.top + std::max(rows * (cellSize.y + spacing.y) - spacing.y, 0.0f) + padding.bottom;
}

}  // namespace hexward
