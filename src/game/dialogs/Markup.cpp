#include "game/dialogs/Markup.h"

#include <charconv>
#include <stdexcept>

namespace hexward {
namespace {

constexpr auto kNowhere = std::string_view::npos;

std::string Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kBlanks);
    return first == kNowhere ? "" : std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

void AddItem(std::string_view piece, std::vector<XMLObject>& items) {
    if (piece.starts_with("img")) {
        items.push_back({"img", Trimmed(piece)});
    } else if (piece.starts_with("br")) {
        items.push_back({"br", ""});
    } else if (std::string text = Trimmed(piece); !text.empty()) {
        items.push_back({"text", std::move(text)});
    }
}

[[noreturn]] void Reject(std::string_view item, const std::string& why) {
    throw std::invalid_argument("<" + std::string(item) + ">: " + why);
}

std::string Attribute(std::string_view item, const std::string& name) {
    const std::string opening = name + "=\"";
    const auto found = item.find(opening);
    if (found == kNowhere) return "";
    const std::string_view rest = item.substr(found + opening.size());
    const auto end = rest.find('"');
    if (end == kNowhere) Reject(item, name + " lacks its closing quote");
    return Trimmed(rest.substr(0, end));
}

}  // namespace

std::vector<XMLObject> ParseXML(std::string_view input) {
    std::vector<XMLObject> items;
    std::size_t textStart = 0;
    for (auto open = input.find('<'); open != kNowhere;) {
        const auto close = input.find_first_of(">\n", open);
        if (close == kNowhere) break;
        if (input[close] == '>') {
            AddItem(input.substr(textStart, open - textStart), items);
            AddItem(input.substr(open + 1, close - open - 1), items);
            textStart = close + 1;
        }
        open = input.find('<', close);
    }
    AddItem(input.substr(textStart), items);
    return items;
}

ImageTag::ImageTag(std::string_view item)
    : Src(Attribute(item, "src")),
      Resources(Attribute(item, "resources")),
      Height(Attribute(item, "height")),
      RawData(item) {}

std::optional<int> ImageTag::ParsedHeight() const {
    if (Height.empty()) return std::nullopt;
    int value = 0;
    const char* const last = Height.data() + Height.size();
    const auto [end, error] = std::from_chars(Height.data(), last, value);
    if (error != std::errc{} || end != last || value < 0) Reject(RawData, "height is not a whole number");
    return value;
}

}  // namespace hexward
