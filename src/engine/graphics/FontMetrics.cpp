/*
 * Measures UTF-8 text by adding up the advance of each decoded letter, from whichever metrics were
 * last put in use or else the even-width ones.
 */
#include "engine/graphics/FontMetrics.h"

#include <bit>

namespace hexward {
namespace {

// Not owned: the metrics must outlive their use, or be withdrawn with Use(nullptr) first.
const FontMetrics* inUse = nullptr;

}  // namespace

const FontMetrics& FontMetrics::Get() {
    static const FontMetrics evenWidth;
    return inUse ? *inUse : evenWidth;
}

void FontMetrics::Use(const FontMetrics* metrics) {
    inUse = metrics;
}

float FontMetrics::Width(std::string_view utf8, FontWeight weight) const {
    float width = 0;
    while (!utf8.empty()) width += Advance(TakeLetter(utf8), weight);
    return width;
}

char32_t TakeLetter(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    // The leading ones give the length in bytes: C3 A9 starts with two, and 3 << 6 | 0x29 makes
    // E9.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return U'?';

    char32_t letter = lead & (0x7fU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not removed, so the next call reads it as a new
        // letter.
        if (utf8.empty() || (utf8.front() & 0xc0) != 0x80) return U'?';
        letter = letter << 6 | (utf8.front() & 0x3f);
        utf8.remove_prefix(1);
    }
    return letter;
}

}  // namespace hexward
