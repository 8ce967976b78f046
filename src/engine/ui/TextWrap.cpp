/*
 * Splits a text at its newlines, then cuts each paragraph into lines by measuring letter after
 * letter. FirstLineLength finds one line's length in bytes, and WrapText takes that line off and
 * asks again for the rest.
 */
#include "engine/ui/TextWrap.h"

#include <algorithm>

namespace hexward {
namespace {

// How many bytes of a paragraph go on its first line: at least one letter, however narrow the line.
std::size_t FirstLineLength(std::string_view paragraph, FontWeight weight, float maxWidth) {
    const FontMetrics& font = FontMetrics::Get();
    std::size_t lastWordEnd = 0;
    float width = 0;
    for (std::string_view rest = paragraph; !rest.empty();) {
        const std::size_t at = paragraph.size() - rest.size();
        const char32_t letter = TakeLetter(rest);
        // Only the first space after a word marks its end. This comes before the width check, so a
        // space that itself overflows still breaks right after its word.
        if (letter == ' ' && at > 0 && paragraph[at - 1] != ' ') lastWordEnd = at;
        width += font.Advance(letter, weight);
        // With letters and spaces 1 wide and a limit of 4, "ab cd" overflows at "d" and breaks at
        // 2, after "ab". The test on `at` lets the first letter through, so the loop in WrapText
        // always advances.
        if (width > maxWidth && at > 0) return lastWordEnd > 0 ? lastWordEnd : at;
    }
    return paragraph.size();
}

}  // namespace

std::vector<TextLine> WrapText(std::string_view text, FontWeight weight, float maxWidth) {
    std::vector<TextLine> lines;
    // The `<=` gives an empty text, or one that ends in a newline, its last blank line.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view rest = text.substr(start, end - start);
        do {
            const std::string_view line = rest.substr(0, FirstLineLength(rest, weight, maxWidth));
            lines.push_back({line, FontMetrics::Get().Width(line, weight)});
            // If only spaces remain the search returns npos, which must be limited to the length
            // before removing.
            rest.remove_prefix(std::min(rest.find_first_not_of(' ', line.size()), rest.size()));
        } while (!rest.empty());
        start = end + 1;
    }
    return lines;
}

}  // namespace hexward
