#include "engine/ui/Label.h"

#include "engine/graphics/Colors.h"
#include "engine/graphics/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <limits>

namespace hexward {
namespace {

constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestWrappedShare = 0.4f;
// A rectangle that was fitted to the text must not count as too low by a rounding error.
constexpr float kHeightSlack = 0.5f;

// The share of the spare room that goes before the text.
float ShareBefore(TextAlign align) {
    return static_cast<float>(IndexOf(align)) / 2;
}

}  // namespace

void Label::Load(const Fields& fields) {
    fields.Read("text", text);
    // Smaller than a canvas unit, a letter is too small to be seen.
    fields.ReadWithin("size", size, 1, kFarthestOnCanvas);
    fields.Read("color", color);
    fields.Read("bold", bold);
    fields.Read("glow", glow);
    fields.Read("align", align);
    fields.Read("wrap", wrap);
}

const std::vector<TextLine>& Label::LinesAt(float width, float fontSize) const {
    const float maxWidth = wrap ? width / fontSize : std::numeric_limits<float>::max();
    if (wrapped.lines.empty() || wrapped.maxWidth != maxWidth || wrapped.weight != Weight() || wrapped.text != text) {
        wrapped.text = text;
        wrapped.weight = Weight();
        wrapped.maxWidth = maxWidth;
        wrapped.lines = WrapText(wrapped.text, wrapped.weight, maxWidth);
    }
    return wrapped.lines;
}

float Label::HeightAt(float width) const {
    return HeightAt(width, size);
}

float Label::HeightAt(float width, float fontSize) const {
    return static_cast<float>(LinesAt(width, fontSize).size()) * FontMetrics::Get().LineHeight() * fontSize;
}

float Label::SizeThatFits(const Rect& area) const {
    if (area.width <= 0) return size;
    if (!wrap) {
        const float widest = std::ranges::max(LinesAt(area.width, size), {}, &TextLine::width).width;
        return widest * size > area.width ? area.width / widest : size;
    }
    float fitted = size;
    while (fitted > size * kSmallestWrappedShare && HeightAt(area.width, fitted) > area.height + kHeightSlack) {
        fitted *= kShrinkStep;
    }
    return fitted;
}

void Label::Draw(DrawList& list, const Rect& area, const Color& tint) const {
    if (text.empty()) return;
    const Paint paint{.color = Tinted(color, tint), .glow = glow};
    const float fontSize = SizeThatFits(area);
    const float lineHeight = FontMetrics::Get().LineHeight() * fontSize;
    const float top = area.y + area.height - (area.height - HeightAt(area.width, fontSize)) / 2;
    // Capitals are centred in their line, which is what looks centred on a button.
    float baseline = top - (lineHeight + FontMetrics::Get().CapHeight() * fontSize) / 2;
    for (const TextLine& line : LinesAt(area.width, fontSize)) {
        const float left = area.x + (area.width - line.width * fontSize) * ShareBefore(align);
        list.Text(line.text, {left, baseline}, fontSize, Weight(), paint);
        baseline -= lineHeight;
    }
}

}  // namespace hexward
