/*
 * Splits an alert's body into text, break and image items, and reads the attributes of an image
 * item. ParseXML walks from one < to the next and hands each stretch of text and each tag to
 * AddItem, which sorts them by how they begin. An image item keeps the whole inside of its tag,
 * and ImageTag later picks the values out of it. Faulty attributes end in std::invalid_argument
 * through Reject, whereas ParseXML itself turns down nothing.
 */
#include "game/dialogs/Markup.h"

#include "engine/core/Text.h"

#include <stdexcept>

namespace hexward {
namespace {

constexpr auto kNowhere = std::string_view::npos;

void AddItem(std::string_view piece, std::vector<XMLObject>& items) {
    if (piece.starts_with("img")) {
        items.push_back({"img", std::string(Trimmed(piece))});
    } else if (piece.starts_with("br")) {
        items.push_back({"br", ""});
    } else if (std::string text(Trimmed(piece)); !text.empty()) {
        items.push_back({"text", std::move(text)});
    }
}

[[noreturn]] void Reject(std::string_view item, const std::string& why) {
    throw std::invalid_argument("<" + std::string(item) + ">: " + why);
}

// For height in img src="life" height="300" the search is for height=" and the value runs to the
// next quote, giving 300. An absent attribute and an empty one both give "".
std::string Attribute(std::string_view item, const std::string& name) {
    const std::string opening = name + "=\"";
    const auto found = item.find(opening);
    if (found == kNowhere) return "";
    const std::string_view rest = item.substr(found + opening.size());
    const auto end = rest.find('"');
    if (end == kNowhere) Reject(item, name + " lacks its closing quote");
    return std::string(Trimmed(rest.substr(0, end)));
}

}  // namespace

std::vector<XMLObject> ParseXML(std::string_view input) {
    std::vector<XMLObject> items;
    std::size_t textStart = 0;
    for (auto open = input.find('<'); open != kNowhere;) {
        const auto close = input.find_first_of(">\n", open);
        if (close == kNowhere) break;
        // When a line break comes first, textStart stays where it is and the < remains part of the
        // text. In "a < b\n<br>" the text before the tag is thus the first 6 characters, not just
        // those after the break.
        if (input[close] == '>') {
            AddItem(input.substr(textStart, open - textStart), items);
            AddItem(input.substr(open + 1, close - open - 1), items);
            textStart = close + 1;
        }
        open = input.find('<', close);
    }
    // After a closing tag textStart equals the length of the input. substr allows that and gives
    // an empty piece, which AddItem drops.
    AddItem(input.substr(textStart), items);
    return items;
}

ImageTag::ImageTag(std::string_view item)
    : Src(Attribute(item, "src")),
      Resources(Attribute(item, "resources")),
      Height(Attribute(item, "height")),
      RawData(item) {}

// No height gives nullopt, while "0" gives 0, so a caller can tell the two apart.
std::optional<int> ImageTag::ParsedHeight() const {
    if (Height.empty()) return std::nullopt;
    const auto value = NumberIn<int>(Height);
    if (!value || *value < 0) Reject(RawData, "height is not a whole number");
    return value;
}

}  // namespace hexward
