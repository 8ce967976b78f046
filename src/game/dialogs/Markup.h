// The mark-up of an alert's body: text, <br> and <img src="name" resources="Folder/" height="200">.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hexward {

struct XMLObject {
    // "img", "br" or "text".
    std::string tag;
    std::string data;

    bool operator==(const XMLObject&) const = default;
};

// Takes any text. A tag runs from a < to the next > on its line, and one that is not known counts as text.
std::vector<XMLObject> ParseXML(std::string_view input);

// The attributes of an "img" item, each empty when it is absent.
struct ImageTag {
    // Throws when a value lacks its closing quote.
    explicit ImageTag(std::string_view item);

    std::string SpritePath() const { return (Resources.empty() ? "Sprites/Tutorial/" : Resources) + Src; }
    // Throws when it is given but is not a whole number from 0 up.
    std::optional<int> ParsedHeight() const;

    std::string Src;
    std::string Resources;
    std::string Height;
    std::string RawData;
};

}  // namespace hexward
