/*
 * Turns sound text, JSON, level maps and alert markup into damaged ones, with each choice drawn
 * from the one random stream that the Vandal holds by reference. The JSON damage parses the text,
 * gathers pointers to the nodes of the tree, spoils one node or one member across many records,
 * and writes the tree out again. Now and then it skips the parsing and spoils the raw text
 * instead, as the markup does with its finished tags. An added or reordered draw shifts what later
 * draws decide.
 */
#include "reliability/Vandal.h"

#include "engine/core/Random.h"
#include "game/model/Enums.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace hexward {
namespace {

using Json = nlohmann::ordered_json;

// The limits that the loaders set are among these, so that the most extreme files that are accepted get played.
constexpr std::array kNumbers = {"0",
                                 "1",
                                 "2",
                                 "-1",
                                 "0.5",
                                 "-0.0",
                                 "1e-40",
                                 "999",
                                 "1000",
                                 "-1000",
                                 "86400",
                                 "100000",
                                 "86400000",
                                 "100000000",
                                 "1e9",
                                 "-1e9",
                                 "2147483647",
                                 "2147483648",
                                 "-2147483648",
                                 "3e38",
                                 "-3e38",
                                 "1e308",
                                 "18446744073709551615"};
constexpr std::array kMisfits = {"null", "true", "7", R"("7")", "[]", "{}", "[null]", "[[0, 0], {}]", R"({"type": 3})"};
constexpr std::array kWords = {"",          " ",          "..",           "../../../etc/passwd", "/dev/zero", "Sprites",
                               "{}{0}%s%n", "PlayerData", "Scenes/Level", "Levels/Skirmish",     "\n\t<br>",  "żółć ✓"};
// These go in as raw bytes: the escapes with a doubled backslash reach the parser as escapes,
// while the last two bytes of "\xe2\x82" begin a three-byte UTF-8 character that never ends.
constexpr std::array kScraps = {"\"", "{",       "}",       "[",        "]",        ",", ":", "-", "e999",
                                "\\", "\\u0000", "\\ud800", "\xff\xfe", "\xe2\x82", "<", ">", "\n"};

// The root comes first, so the list is never empty. The pointers lead into the tree itself and go
// stale once a container above them is changed.
void Collect(Json& node, std::vector<Json*>& nodes) {
    nodes.push_back(&node);
    if (!node.is_structured()) return;
    for (Json& child : node) Collect(child, nodes);
}

// Indices 3 and 4 both reach the default, so two draws in five take a listed word.
Json AnyWord(RandomStream& random) {
    switch (random.Index(5)) {
        case 0: return NameOf(random.Pick(kEnumValues<EnemyType>));
        case 1: return NameOf(random.Pick(kEnumValues<TowerType>));
        case 2: return std::string(random.Index(5000), 'W');
        default: return random.Pick(kWords);
    }
}

// The collection must not be empty. An object cannot repeat a member, so it loses one in three
// cases of four, where an array does in two.
void DamageCollection(Json& collection, RandomStream& random) {
    const auto victim = std::next(collection.begin(), static_cast<int>(random.Index(collection.size())));
    const auto how = random.Index(4);
    if (how == 0) {
        collection.clear();
    } else if (how == 1 && collection.is_array()) {
        collection.insert(collection.begin(), 1 + random.Index(40), Json(*victim));
    } else {
        collection.erase(victim);
    }
}

// Numbers, booleans, nulls and empty collections all end in the last branch and become a number.
void DamageValue(Json& value, RandomStream& random) {
    if (random.Index(6) == 0) {
        value = Json::parse(random.Pick(kMisfits));
    } else if (value.is_string()) {
        value = AnyWord(random);
    } else if (value.is_structured() && !value.empty()) {
        DamageCollection(value, random);
    } else {
        value = Json::parse(random.Pick(kNumbers));
    }
}

// A catalogue's one extreme record may never come into play. The same value in all of them does.
void SpreadMember(Json& root, RandomStream& random) {
    std::vector<Json*> records;
    Collect(root, records);
    // An empty object has no member to choose as the model below.
    std::erase_if(records, [](const Json* node) { return !node->is_object() || node->empty(); });
    if (records.empty()) return;

    Json& model = *random.Pick(records);
    const auto member = std::next(model.begin(), static_cast<int>(random.Index(model.size())));
    if (!member->is_number()) return;
    const std::string key = member.key();
    const Json value = Json::parse(random.Pick(kNumbers));
    for (Json* record : records) {
        // The test for the key comes first because operator[] would add a missing member as null.
        // Only numbers are overwritten, so the gathered pointers stay good throughout.
        if (record->contains(key) && (*record)[key].is_number()) (*record)[key] = value;
    }
}

}  // namespace

std::string Vandal::DamageText(std::string text) {
    // The position may be the very end, which each case below accepts, so empty text works too:
    // there, replace simply appends its byte.
    const std::size_t at = random.Index(text.size() + 1);
    switch (random.Index(6)) {
        case 0: return text.substr(0, at);
        case 1: return text.erase(at, random.Index(40));
        case 2: return text.replace(at, 1, 1, static_cast<char>(random.Next()));
        case 3: return text.insert(at, text.substr(at, random.Index(200)));
        // The explicit length keeps the zero byte among the five choices. A long run of "[" nests
        // arrays up to 99,999 deep.
        case 4: return text.insert(at, random.Index(100'000), random.Pick(std::string_view("[{9<\0", 5)));
        default: return text.insert(at, random.Pick(kScraps));
    }
}

std::string Vandal::DamageJson(const std::string& text) {
    if (random.Index(5) == 0) return DamageText(text);
    Json root = Json::parse(text);
    // One round in half the cases, two in a quarter, and so on. The nodes are gathered afresh each
    // time, since the last round may have moved or removed them.
    do {
        std::vector<Json*> nodes;
        Collect(root, nodes);
        if (random.Index(3) == 0) {
            SpreadMember(root, random);
        } else {
            DamageValue(*random.Pick(nodes), random);
        }
    } while (random.Index(2) == 0);
    return root.dump();
}

std::string Vandal::DamageJsonInside(const std::string& text, const std::string& member) {
    Json root = Json::parse(text);
    root[member] = DamageJson(root[member]);
    // The inner text may now hold broken UTF-8, on which a plain dump would throw.
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Vandal::RedrawMap(const std::string& level) {
    Json root = Json::parse(level);
    Json& rows = root["map"]["rows"];
    if (random.Index(3) == 0) rows = std::vector(1 + random.Index(4), std::string(1 + random.Index(6), '.'));
    if (random.Index(3) == 0) root["map"]["origin"] = {random.Index(2001) - 1000.0, random.Index(2001) - 1000.0};

    // Writes through a reference into the tree, so there must be a row, and the row drawn must not
    // be empty.
    const auto paint = [&](char symbol) {
        auto& row = rows[random.Index(rows.size())].get_ref<std::string&>();
        row[random.Index(row.size())] = symbol;
    };
    // Repeated symbols weigh the draw: a wall comes up three times in nine.
    for (auto strokes = random.Index(30); strokes > 0; --strokes) paint(random.Pick(std::string_view("###  ..>+")));
    if (random.Index(10) == 0) {
        for (int portals = 0; portals < 30; ++portals) paint(random.Pick(std::string_view("SE")));
    }
    // Painted last, so that no stroke covers them. The E may still land on the S, as it must in a
    // map of one cell.
    paint('S');
    paint('E');
    return root.dump();
}

std::string Vandal::Markup() {
    static constexpr std::array kPictures = {"portals", "GUN_1", "missing", "../../x", ""};
    static constexpr std::array kFolders = {"", "Sprites/", "Sprites/", "/", "../"};
    std::string markup;
    for (auto pieces = random.Index(random.Index(10) == 0 ? 300 : 8); pieces > 0; --pieces) {
        const auto kind = random.Index(3);
        if (kind == 0) markup += "<br>";
        if (kind == 1) markup += AnyWord(random).get<std::string>();
        if (kind != 2) continue;
        // Half the draws are fixed to the plain choice, so "portals" comes up in six of ten tags,
        // and so does the empty folder.
        const char* picture = random.Index(2) == 0 ? "portals" : random.Pick(kPictures);
        const char* folder = random.Index(2) == 0 ? "" : random.Pick(kFolders);
        markup += fmt::format(R"(<img src="{}" resources="{}" height="{}">)", picture, folder, random.Pick(kNumbers));
    }
    return random.Index(2) == 0 ? DamageText(markup) : markup;
}

}  // namespace hexward
