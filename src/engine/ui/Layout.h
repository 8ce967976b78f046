// Layouts place the active children of their object, which then ignore their own anchors and position.
#pragma once

#include "engine/data/Data.h"
#include "engine/ui/UiRect.h"

#include <optional>

namespace hexward {

// What a child asks of the layout above it.
class LayoutElement : public Behaviour {
public:
    std::optional<float> preferredWidth;
    std::optional<float> preferredHeight;
    // Keeps its own anchors, as a backdrop or a corner button does.
    bool ignoreLayout = false;

private:
    void Load(const Fields& fields) override;
};

struct Padding {
    float left = 0, bottom = 0, right = 0, top = 0;
};

// One number for all sides, or [left, bottom, right, top].
void Parse(const Data& data, Padding& padding);

class Layout : public Behaviour {
public:
    Padding padding;

    // Null for a child that layouts leave alone.
    static const UiRect* RectToArrange(const SceneObject& child);
    bool ArrangesChildren() const override { return true; }

    virtual float WidthOf(const UiRect& child) const = 0;
    virtual float HeightOf(const UiRect& child) const = 0;
    // How far right of and below the layout's top left corner the child's lies.
    virtual Vec2 InsetOf(const UiRect& child) const = 0;
    virtual float ContentHeight() const = 0;

protected:
    // Reads the padding, which every layout has.
    void Load(const Fields& fields) override;

    // The left inset that centres something of that width between the paddings.
    float CentredInset(float width) const { return padding.left + (InnerWidth() - width) / 2; }
    float InnerWidth() const;

    // Visits the arranged children in order, up to but not including `end`; null visits them all.
    template <class Visit>
    void ForEachBefore(const UiRect* end, Visit visit) const {
        for (const auto& child : Object().GetChildren()) {
            const UiRect* rect = RectToArrange(*child);
            if (!rect) continue;
            if (rect == end) return;
            visit(*rect);
        }
    }
};

// A column from the top down. A child is as high as it prefers, and as wide as the column unless it prefers less.
class VerticalLayout : public Layout {
public:
    float spacing = 0;

    float WidthOf(const UiRect& child) const override;
    float HeightOf(const UiRect& child) const override { return child.PreferredHeight(); }
    Vec2 InsetOf(const UiRect& child) const override { return {CentredInset(WidthOf(child)), TopOf(&child)}; }
    float ContentHeight() const override;

private:
    void Load(const Fields& fields) override;
    float TopOf(const UiRect* child) const;
};

// Equal cells, row by row from the top, with the columns centred.
class GridLayout : public Layout {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    // 0 gives one endless row that starts at the left.
    int columns = 0;

    float WidthOf(const UiRect&) const override { return cellSize.x; }
    float HeightOf(const UiRect&) const override { return cellSize.y; }
    Vec2 InsetOf(const UiRect& child) const override;
    float ContentHeight() const override;

private:
    void Load(const Fields& fields) override;
    int CountBefore(const UiRect* child) const;
    Cell CellAt(int index) const { return columns > 0 ? Cell{index % columns, index / columns} : Cell{index, 0}; }
};

}  // namespace hexward
