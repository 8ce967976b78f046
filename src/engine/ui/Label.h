// A text in its rectangle. It gets smaller rather than leave that: sideways, or downwards when it wraps.
#pragma once

#include "engine/core/EnumNames.h"
#include "engine/ui/TextWrap.h"
#include "engine/ui/Widget.h"

#include <string>
#include <vector>

namespace hexward {

enum class TextAlign { Left, Centre, Right };

constexpr auto EnumNames(TextAlign) {
    return Names("left", "centre", "right");
}

class Label : public Widget {
public:
    std::string text;
    float size = 44;
    Color color;
    bool bold = false;
    bool glow = false;
    TextAlign align = TextAlign::Centre;
    bool wrap = false;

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
