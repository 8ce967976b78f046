/*
 * Opens two weights of a typeface through SDL_ttf and answers layout and drawing from them.
 * Measures are taken at one large fixed size and returned per unit of text size, so the caller
 * scales them; pictures are drawn at the pixel size asked for. The const methods still change what
 * the state pointer leads to: Advance fills a cache and Rasterise resizes a font.
 */
#include "platform/Fonts.h"

#include "platform/Bitmap.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <unordered_map>

namespace hexward {
namespace {

// Measures are taken at a size so large that rounding to whole pixels does not matter.
constexpr int kMeasuringSize = 1000;

struct Library {
    Library() {
        if (TTF_Init() != 0) throw std::runtime_error(std::string("Cannot start the font library: ") + TTF_GetError());
    }
    ~Library() { TTF_Quit(); }
};

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Font Open(const std::string& file) {
    Font font(TTF_OpenFont(file.c_str(), kMeasuringSize), TTF_CloseFont);
    if (!font) throw std::runtime_error("Cannot read the font " + file + ": " + TTF_GetError());
    // Hinting would pull letters away from the measures that text was laid out with.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

// The same file is opened twice because Rasterise changes the size of its font, while the measures
// need theirs to stay at kMeasuringSize.
struct Face {
    explicit Face(const std::string& file) : measuring(Open(file)), drawing(Open(file)) {}

    Font measuring;
    Font drawing;
    std::unordered_map<char32_t, float> advances;
};

// An advance of 560 at size 1000 becomes 0.56, so a letter in a text of size 20 takes up 11.2.
float PerUnitSize(int measure) {
    return static_cast<float>(measure) / kMeasuringSize;
}

}  // namespace

struct Fonts::State {
    explicit State(const std::string& folder)
        : regular(folder + "/Play-Regular.ttf"), bold(folder + "/Play-Bold.ttf") {}

    Face& Of(FontWeight weight) { return weight == FontWeight::Bold ? bold : regular; }

    // Declared before the faces, so it starts before their files are opened and quits after they
    // are closed.
    Library library;
    Face regular;
    Face bold;
    float capHeight = 0;
};

Fonts::Fonts(const std::string& folder) : state(std::make_unique<State>(folder)) {
    int top = 0;
    TTF_GlyphMetrics32(state->regular.measuring.get(), U'H', nullptr, nullptr, nullptr, &top, nullptr);
    state->capHeight = PerUnitSize(top);
    Use(this);
}

Fonts::~Fonts() {
    // Another Fonts may have taken over since, and its registration must stay.
    if (&Get() == this) Use(nullptr);
}

float Fonts::Advance(char32_t letter, FontWeight weight) const {
    Face& face = state->Of(weight);
    const auto [entry, isNew] = face.advances.try_emplace(letter);
    if (isNew) {
        int advance = 0;
        // If this call fails, the advance stays 0 and is cached as such.
        TTF_GlyphMetrics32(face.measuring.get(), letter, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = PerUnitSize(advance);
    }
    return entry->second;
}

float Fonts::LineHeight() const {
    return PerUnitSize(TTF_FontLineSkip(state->regular.measuring.get()));
}

float Fonts::CapHeight() const {
    return state->capHeight;
}

Bitmap Fonts::Rasterise(char32_t letter, FontWeight weight, int pixelSize) const {
    TTF_Font* font = state->Of(weight).drawing.get();
    TTF_SetFontSize(font, pixelSize);
    Bitmap bitmap = Bitmap::Take(TTF_RenderGlyph32_Blended(font, letter, {255, 255, 255, 255}));
    // A letter that reaches left of its start, or above the line, has been shifted into the picture.
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, letter, &left, nullptr, nullptr, &top, nullptr);
    // With a left edge of -2 the origin lies 2 pixels in. In a picture 40 high, an ascent of 30
    // puts the baseline 10 above the bottom; a letter whose top is at 33 makes that 7.
    bitmap.origin = Vec2(std::max(-left, 0), bitmap.height - std::max(TTF_FontAscent(font), top));
    return bitmap;
}

}  // namespace hexward
