/*
 * Parses JSON text into a document and reads typed values out of it. A `Data` pairs the document
 * with the address of one node inside it, and lookups hand out further pairs, so no JSON is copied
 * until a `Parse` overload converts a node. Conversions check the node's type first. A mismatch
 * goes through `Fail`, which throws a `DataError` naming the file and the field.
 */
#include "engine/data/Data.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <limits>

namespace hexward {

using Json = nlohmann::ordered_json;

struct Data::Document {
    std::string source;
    Json root;
};

// Keeps the JSON library's types out of the header.
struct DataAccess {
    static const Json& Node(const Data& data) { return *static_cast<const Json*>(data.node); }
};

namespace {

// Deeper nesting than any asset needs, and far less than would overflow the stack.
constexpr int kMaxDepth = 64;

const Json& Node(const Data& data) {
    return DataAccess::Node(data);
}

// Lets a check and a read be chained: `Fail` throws, so the node is returned only when `holds` is
// true.
const Json& Expect(const Data& data, bool holds, std::string_view what) {
    if (!holds) data.Fail(fmt::format("expected {}", what));
    return Node(data);
}

// The way from `from` down to `target`, as ".waves[2].count". Only errors need it, so no node remembers its own.
std::optional<std::string> PathTo(const Json& from, const Json& target) {
    // Compares addresses, since two fields may hold equal values.
    if (&from == &target) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& member : from.items()) {
        if (const auto rest = PathTo(member.value(), target)) {
            return (from.is_array() ? "[" + member.key() + "]" : "." + member.key()) + *rest;
        }
    }
    return std::nullopt;
}

template <class Integer>
Integer WholeNumber(const Data& data) {
    using Limits = std::numeric_limits<Integer>;
    // Going through double accepts 3.0 and 1e3 as whole numbers. The range check must come before
    // the cast, which is undefined for a value that does not fit: 2147483648 is refused as an
    // `int`.
    const auto number = Expect(data, data.IsNumber(), "a whole number").get<double>();
    if (number != std::trunc(number) || number < Limits::min() || number > Limits::max()) {
        data.Fail(fmt::format("expected a whole number from {} to {}", Limits::min(), Limits::max()));
    }
    return static_cast<Integer>(number);
}

// Reads from `least` to `most` numbers over the leading components of `vector`.
template <class Vector>
Vector Components(const Data& data, std::size_t least, std::size_t most, Vector vector = Vector{0}) {
    // Components beyond those given keep what `vector` came with: two numbers for a `Vec3` leave z
    // at 0, and three for a `Color` leave alpha at 1. The `Parse` overload follows the component
    // type, so a `Cell` refuses fractions.
    const auto items = data.Items();
    if (items.size() < least || items.size() > most) data.Fail(fmt::format("expected {} numbers", most));
    for (int i = 0; const Data& item : items) Parse(item, vector[i++]);
    return vector;
}

// "#35e0ff" gains "ff" for full alpha and reads as 0x35e0ffff, so red is 0x35 / 255, about 0.21.
Vec4 HexColor(const Data& data) {
    auto text = data.As<std::string>();
    if (text.size() == 7) text += "ff";
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach `end`, or a text with a stray letter after some good digits would pass.
    const bool isColor = text.size() == 9 && text[0] == '#' && std::from_chars(&text[1], end, bits, 16).ptr == end;
    Expect(data, isColor, "a colour such as \"#35e0ff\"");
    return Vec4{bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff} / 255.0f;
}

}  // namespace

Data Data::FromText(std::string_view text, std::string source) {
    const auto limitDepth = [&source](int depth, Json::parse_event_t, Json&) {
        // Stopping here also bounds the recursion of `PathTo`.
        if (depth > kMaxDepth) throw DataError(source + ": nested too deeply", {source});
        return true;
    };
    try {
        const auto document = std::make_shared<Document>();
        document->root = Json::parse(text, limitDepth);
        document->source = source;
        return {document, &document->root};
    } catch (const Json::exception& failure) {
        // The library's message opens with a tag in square brackets. What follows the tag keeps
        // its leading space, so the format needs only a colon before it.
        const std::string_view reason = failure.what();
        throw DataError(fmt::format("{}:{}", source, reason.substr(reason.find(']') + 1)), {source});
    }
}

bool Data::IsObject() const {
    return Node(*this).is_object();
}
bool Data::IsArray() const {
    return Node(*this).is_array();
}
bool Data::IsString() const {
    return Node(*this).is_string();
}
bool Data::IsNumber() const {
    return Node(*this).is_number();
}
bool Data::IsBool() const {
    return Node(*this).is_boolean();
}

// A member that is null counts as absent here, though `Members` still lists it.
std::optional<Data> Data::Find(std::string_view key) const {
    for (const auto& [name, value] : Expect(*this, IsObject(), "an object").get_ref<const Json::object_t&>()) {
        if (name == key && !value.is_null()) return Data(document, &value);
    }
    return std::nullopt;
}

Data Data::operator[](std::string_view key) const {
    auto member = Find(key);
    if (!member) Fail(fmt::format("\"{}\" is missing", key));
    return *std::move(member);
}

std::vector<std::pair<std::string_view, Data>> Data::Members() const {
    std::vector<std::pair<std::string_view, Data>> members;
    for (const auto& [name, value] : Expect(*this, IsObject(), "an object").get_ref<const Json::object_t&>()) {
        // Needs `value` bound by reference: the address must be that of the node in the document,
        // not of a loop copy.
        members.emplace_back(name, Data(document, &value));
    }
    return members;
}

std::vector<Data> Data::Items() const {
    std::vector<Data> items;
    for (const Json& item : Expect(*this, IsArray(), "a list")) items.push_back(Data(document, &item));
    return items;
}

void Data::Fail(std::string_view problem, std::vector<std::string> from) const {
    // The document's own file comes first and none is listed twice: "a.json" with "b.json" and
    // "a.json" in `from` gives "a.json", "b.json".
    std::vector<std::string> files{document->source};
    for (std::string& file : from) {
        if (std::ranges::find(files, file) == files.end()) files.push_back(std::move(file));
    }
    throw DataError(Told(problem), std::move(files));
}

std::string Data::Told(std::string_view problem) const {
    std::string field = PathTo(document->root, Node(*this)).value_or("");
    // ".waves[2].count" loses its leading dot. The root's path is empty, so its message has no
    // field part.
    if (field.starts_with('.')) field.erase(0, 1);
    return fmt::format("{}: {}{}{}", document->source, field, field.empty() ? "" : ": ", problem);
}

const std::string& Data::Source() const {
    return document->source;
}

bool Data::IsWhole() const {
    return node == &document->root;
}

void Parse(const Data& data, bool& value) {
    value = Expect(data, data.IsBool(), "true or false").get<bool>();
}
void Parse(const Data& data, int& value) {
    value = WholeNumber<int>(data);
}
void Parse(const Data& data, unsigned& value) {
    value = WholeNumber<unsigned>(data);
}

void Parse(const Data& data, float& value) {
    const auto number = Expect(data, data.IsNumber(), "a number").get<double>();
    // 1e39 is a valid double but beyond the largest float, about 3.4e38, so it is refused before
    // the cast.
    Expect(data, std::abs(number) <= std::numeric_limits<float>::max(), "a smaller number");
    value = static_cast<float>(number);
}

void Parse(const Data& data, std::string& value) {
    value = Expect(data, data.IsString(), "a text").get<std::string>();
}
void Parse(const Data& data, Cell& value) {
    value = Components<Cell>(data, 2, 2);
}
void Parse(const Data& data, Vec2& value) {
    value = Components<Vec2>(data, 2, 2);
}
void Parse(const Data& data, Vec3& value) {
    value = Components<Vec3>(data, 2, 3);
}
void Parse(const Data& data, Vec4& value) {
    value = Components<Vec4>(data, 4, 4);
}

void Parse(const Data& data, Color& value) {
    const Vec4 channels = data.IsString() ? HexColor(data) : Components(data, 3, 4, Vec4{1});
    value = {channels.r, channels.g, channels.b, channels.a};
}

}  // namespace hexward
