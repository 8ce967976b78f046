/*
 * Finds a picture's size in the opening tag of its SVG text and hands out sprites that point to
 * kept pictures. Loading by path goes through the resource cache and then through `FromSvg`, which
 * reuses a picture with the same path and text.
 */
#include "engine/graphics/Sprite.h"

#include "engine/data/Resources.h"

#include <algorithm>
#include <charconv>
#include <list>
#include <vector>

namespace hexward {
namespace {

// The numbers in one attribute of a tag.
std::vector<float> Numbers(std::string_view tag, std::string_view attribute) {
    // A match inside a longer name is passed over, so "stroke-width" does not count as "width".
    std::size_t at = tag.find(attribute);
    while (at != std::string_view::npos && at > 0 && tag[at - 1] > ' ') at = tag.find(attribute, at + 1);
    at = tag.find_first_of("\"'", at);
    if (at == std::string_view::npos) return {};

    std::vector<float> numbers;
    // Stops at the first thing that is not a number, usually the closing quote. In "24px" the 24
    // is kept and the unit ends the list.
    for (const char *next = tag.data() + at + 1, *end = tag.data() + tag.size(); next < end;) {
        float number = 0;
        const auto [after, error] = std::from_chars(next, end, number);
        if (error != std::errc()) break;
        numbers.push_back(number);
        next = std::find_if(after, end, [](char c) { return c > ' ' && c != ','; });
    }
    return numbers;
}

Vec2 NaturalSize(std::string_view svg) {
    // Text without an svg tag becomes empty here, which leads to a size of zero.
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    const std::string_view tag = svg.substr(0, svg.find('>'));
    const std::vector<float> width = Numbers(tag, "width"), height = Numbers(tag, "height");
    // Width and height win over the view box, whose last two numbers serve otherwise: "0 0 64 32"
    // gives 64 by 32.
    if (!width.empty() && !height.empty()) return {width[0], height[0]};
    const std::vector<float> box = Numbers(tag, "viewBox");
    return box.size() == 4 ? Vec2{box[2], box[3]} : Vec2{0, 0};
}

}  // namespace

Sprite Sprite::Load(std::string_view path) {
    Resources& resources = Resources::Get();
    return *resources.Cached<Sprite>(path, [&] {
        const bool exists = resources.Locate(path, ".svg").has_value();
        return std::make_shared<Sprite>(exists ? FromSvg(path, resources.ReadFile(path, ".svg")) : Sprite());
    });
}

Sprite Sprite::FromSvg(std::string_view path, std::string_view svg) {
    const Vec2 size = NaturalSize(svg);
    // Put as a negation so that NaN, for which each comparison is false, is refused too.
    if (!(size.x >= 1 && size.y >= 1 && std::isfinite(size.x + size.y))) {
        const std::string file = std::string(path) + ".svg";
        throw DataError(file + ": expected an SVG picture with a width and a height", {file});
    }
    // Each picture is kept once for the whole process, which is why a sprite can be a bare pointer.
    static std::list<Source> known;
    // A list never moves its elements as it grows, so pointers handed out earlier stay valid.
    const auto same = std::ranges::find_if(known, [&](const Source& s) { return s.path == path && s.svg == svg; });
    Sprite sprite;
    sprite.source =
        same != known.end() ? &*same : &known.emplace_back(Source{std::string(path), std::string(svg), size});
    return sprite;
}

void Parse(const Data& data, Sprite& sprite) {
    sprite = data.As<std::string>().empty() ? Sprite() : Sprite::Load(ResourcePathOf(data, ".svg"));
}

}  // namespace hexward
