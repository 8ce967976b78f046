/*
 * Checks the damages that DamageByKind makes from small JSON texts, including their order. The
 * first two tests turn a range of kinds into lines of kind, path and compact JSON through
 * Described, and compare these with lines written out by hand. The second also builds its names
 * with NamesIn, so it covers the gathering and the choice of names together. The last reads the
 * grown lists back and checks their length and two of their entries.
 */
#include "reliability/DamageByKind.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace hexward {
namespace {

using testing::ElementsAreArray;

// Kind, path and the damaged text, read back, of those kinds up to `last`.
std::vector<std::string> Described(const std::vector<Damage>& damages, DamageKind first, DamageKind last) {
    // Each damaged text is parsed and dumped again to bring it onto one line, as the damages
    // themselves are written with an indent of 2.
    std::vector<std::string> described;
    for (const Damage& damage : damages) {
        // Compares the enumerators by their place in DamageKind, so moving a kind there changes
        // which ones a range takes in.
        if (damage.kind < first || damage.kind > last) continue;
        // An empty path still leaves its two spaces, as in "missing  ". Text that does not parse
        // is dumped as <discarded>, which is what the empty and the halved text give. The ordered
        // type matters: the plain one sorts members, and "name" would come before "size".
        described.push_back(std::string(KindName(damage.kind)) + " " + damage.path + " " +
                            (damage.kind == DamageKind::Missing
                                 ? ""
                                 : nlohmann::ordered_json::parse(damage.text(), nullptr, false).dump()));
    }
    return described;
}

// The text has a root, a list, an integer, a float and a string, so it reaches the branches for
// each. The 2 gets three huge values and the 0.5 two. The root, an object, gets four other types,
// since a boolean is never tried there, while each field below it gets five.
TEST(DamageByKindTest, ChangesEachFieldOnceForEachKindInTheOrderOfTheFile) {
    // The range ends at Emptied, so neither a file name nor shipped names are needed. The match is
    // exact: a damage too many, too few or out of order fails. The cut text is the first 15 of 31
    // characters and ends inside 0.5.
    EXPECT_THAT(Described(DamageByKind(R"({"size": [2, 0.5], "name": "x"})"), DamageKind::Missing, DamageKind::Emptied),
                ElementsAreArray({
                    R"(missing  )",
                    R"(empty  <discarded>)",
                    R"(cut short  <discarded>)",
                    R"(top of another type  "damaged")",
                    R"(top of another type  7)",
                    R"(top of another type  [])",
                    R"(top of another type  null)",
                    R"(removed size {"name":"x"})",
                    R"(removed size[0] {"size":[0.5],"name":"x"})",
                    R"(removed size[1] {"size":[2],"name":"x"})",
                    R"(removed name {"size":[2,0.5]})",
                    R"(of another type size {"size":"damaged","name":"x"})",
                    R"(of another type size {"size":7,"name":"x"})",
                    R"(of another type size {"size":{},"name":"x"})",
                    R"(of another type size {"size":true,"name":"x"})",
                    R"(of another type size {"size":null,"name":"x"})",
                    R"(of another type size[0] {"size":["damaged",0.5],"name":"x"})",
                    R"(of another type size[0] {"size":[{},0.5],"name":"x"})",
                    R"(of another type size[0] {"size":[[],0.5],"name":"x"})",
                    R"(of another type size[0] {"size":[true,0.5],"name":"x"})",
                    R"(of another type size[0] {"size":[null,0.5],"name":"x"})",
                    R"(of another type size[1] {"size":[2,"damaged"],"name":"x"})",
                    R"(of another type size[1] {"size":[2,{}],"name":"x"})",
                    R"(of another type size[1] {"size":[2,[]],"name":"x"})",
                    R"(of another type size[1] {"size":[2,true],"name":"x"})",
                    R"(of another type size[1] {"size":[2,null],"name":"x"})",
                    R"(of another type name {"size":[2,0.5],"name":7})",
                    R"(of another type name {"size":[2,0.5],"name":{}})",
                    R"(of another type name {"size":[2,0.5],"name":[]})",
                    R"(of another type name {"size":[2,0.5],"name":true})",
                    R"(of another type name {"size":[2,0.5],"name":null})",
                    R"(zero * {"size":[0,0.0],"name":"x"})",
                    R"(zero size[0] {"size":[0,0.5],"name":"x"})",
                    R"(zero size[1] {"size":[2,0.0],"name":"x"})",
                    R"(negative * {"size":[-1,-1.0],"name":"x"})",
                    R"(negative size[0] {"size":[-1,0.5],"name":"x"})",
                    R"(negative size[1] {"size":[2,-1.0],"name":"x"})",
                    R"(huge * {"size":[1000000000,1000000000.0],"name":"x"})",
                    R"(huge size[0] {"size":[1000000000,0.5],"name":"x"})",
                    R"(huge size[0] {"size":[2147483647,0.5],"name":"x"})",
                    R"(huge size[0] {"size":[1e+300,0.5],"name":"x"})",
                    R"(huge size[1] {"size":[2,1000000000.0],"name":"x"})",
                    R"(huge size[1] {"size":[2,1e+300],"name":"x"})",
                    R"(emptied  {})",
                    R"(emptied size {"size":[],"name":"x"})",
                }));
}

// Which of several candidates is picked, such as "UI/Common/Panel" for the type, follows from a
// hash of the file's name and the path, and from the number and order of the candidates. Adding a
// name below or changing Choice can therefore change the expected lines.
TEST(DamageByKindTest, GivesNamesThatTheOtherFilesUseOrThatNameNothing) {
    // This gathers SQUARE and TRIANGLE for "type", TRIANGLE for "child", the two panels for
    // "template" and "Levels/Meadow" for "levels". "UI/Common/Title" is held by a member but is no
    // file here, so only "UI/Common/Panel" is treated as the name of a file.
    const ShippedNames names = NamesIn({
        {"Entities/Enemies", R"({"enemies": [{"type": "SQUARE", "child": "TRIANGLE"}, {"type": "TRIANGLE"}]})"},
        {"UI/Stop", R"({"children": [{"template": "UI/Common/Panel"}, {"template": "UI/Common/Title"}]})"},
        {"UI/Common/Panel", "{}"},
        {"Levels/BasicMode/Easy", R"({"planets": [{"levels": ["Levels/Meadow"]}]})"},
        {"Levels/Meadow", "{}"},
    });
    // No other file gives a child but "TRIANGLE", so the child gets only a name of another member and one that names
    // nothing; a record's own name is its type.
    EXPECT_THAT(
        Described(DamageByKind(R"({"enemies": [{"type": "SQUARE", "child": "TRIANGLE"}]})", "Entities/Enemies", names),
                  DamageKind::EmptyName, DamageKind::Reversed),
        ElementsAreArray({
            R"(empty name enemies[0].type {"enemies":[{"type":"","child":"TRIANGLE"}]})",
            R"(empty name enemies[0].child {"enemies":[{"type":"SQUARE","child":""}]})",
            R"(renamed enemies[0].type {"enemies":[{"type":"TRIANGLE","child":"TRIANGLE"}]})",
            R"(renamed enemies[0].type {"enemies":[{"type":"UI/Common/Panel","child":"TRIANGLE"}]})",
            R"(renamed enemies[0].type {"enemies":[{"type":"SQUARE_missing","child":"TRIANGLE"}]})",
            R"(renamed enemies[0].child {"enemies":[{"type":"SQUARE","child":"UI/Common/Panel"}]})",
            R"(renamed enemies[0].child {"enemies":[{"type":"SQUARE","child":"TRIANGLE_missing"}]})",
            R"(named after itself enemies[0].type {"enemies":[{"type":"Enemies","child":"TRIANGLE"}]})",
            R"(named after itself enemies[0].child {"enemies":[{"type":"SQUARE","child":"SQUARE"}]})",
        }));
    // A path that names a file is changed to a file of another folder, and to the file itself.
    EXPECT_THAT(
        Described(DamageByKind(R"({"children": [{"template": "UI/Common/Panel"}, {"template": "UI/Common/Title"}]})",
                               "UI/Stop", names),
                  DamageKind::Renamed, DamageKind::Reversed),
        testing::IsSupersetOf({
            R"(renamed children[0].template {"children":[{"template":"UI/Common/Title"},{"template":"UI/Common/Title"}]})",
            R"(named after itself children[0].template {"children":[{"template":"UI/Stop"},{"template":"UI/Common/Title"}]})",
            R"(reversed children {"children":[{"template":"UI/Common/Title"},{"template":"UI/Common/Panel"}]})",
        }));
}

// The empty list "b" must give no damage, and the two entries of "a" differ so that the repeat can
// be seen.
TEST(DamageByKindTest, GrowsEachListByRepeatingItsEntries) {
    std::vector<std::string> grown;
    for (const Damage& damage : DamageByKind(R"({"a": [1, 2], "b": []})")) {
        if (damage.kind != DamageKind::LongList) continue;
        // Parsing calls the damage's function, which builds the long list only now, after
        // DamageByKind has returned.
        const auto list = nlohmann::json::parse(damage.text()).at("a");
        grown.push_back(
            fmt::format("{} {} {} {}", damage.path, list.size(), list[2].get<int>(), list.back().get<int>()));
    }
    // Index 2 is the first repeated entry and starts over with 1. The last index, 2999 or 99999,
    // is odd and so holds 2. One line for each length also shows that "b" was left out.
    EXPECT_THAT(grown, ElementsAreArray({"a x3000 3000 1 2", "a x100000 100000 1 2"}));
}

}  // namespace
}  // namespace hexward
