// A text inside its rectangle.
#pragma once

#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/ui/TextWrap.h"
#include "engine/ui/Widget.h"

namespace hexward {

enum class TextAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

constexpr auto EnumNames(TextAlign) {
    return Names("left", "centre", "right");
}
constexpr auto EnumNames(VerticalAlign) {
    return Names("top", "middle", "bottom");
}

class Label : public Widget {
public:
    std::string text;
    float size = 44;
    Color color;
    bool bold = false;
    bool glow = false;
    TextAlign align = TextAlign::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;
    // Gets smaller rather than leave its rectangle: sideways, or downwards when it wraps.
    bool shrink = true;

    // The height that the text needs at its full size.
    float HeightAt(float width) const;

    void Draw(DrawList& list, const Rect& area, const Color& tint) const override;

private:
    // The last wrapping, kept for as long as what it was made from stays the same.
    struct Wrapped {
        std::string text;
        FontWeight weight = FontWeight::Regular;
        float maxWidth = 0;
        std::vector<TextLine> lines;
    };

    void Load(const Fields& fields) override;
    FontWeight Weight() const { return bold ? FontWeight::Bold : FontWeight::Regular; }
    const std::vector<TextLine>& LinesAt(float width, float fontSize) const;
    float HeightAt(float width, float fontSize) const;
    float SizeThatFits(const Rect& area) const;

    mutable Wrapped wrapped;
};

}  // namespace hexward
