// Every way of damaging a JSON file that still reads as JSON, or that no longer does, one change at a time and in a
// fixed order, so that a case can be named and run again.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace hexward {

enum class DamageKind {
    Missing,    // the file is not there at all; the text is empty
    Empty,      // a file of no bytes
    CutShort,   // its first half
    TopType,    // the whole file as a value of another type
    Removed,    // one member taken out
    WrongType,  // one value replaced by a value of another type
    Zero,       // numbers set to 0
    Negative,   // numbers set to -1
    Huge,       // numbers set very large
    Emptied,    // a list left empty, or the whole object
    EmptyName,  // a text set to ""
    Renamed,    // a text set to another name that the files use for the same member, to one of another kind, or to
                // one that names nothing
    SelfNamed,  // a text set to the name of the record or the file that holds it
    Reversed,   // a list in the opposite order
    LongList,   // a list grown to thousands of entries by repeating its own
};

inline constexpr DamageKind kDamageKinds[] = {
    DamageKind::Missing,   DamageKind::Empty,   DamageKind::CutShort,  DamageKind::TopType,  DamageKind::Removed,
    DamageKind::WrongType, DamageKind::Zero,    DamageKind::Negative,  DamageKind::Huge,     DamageKind::Emptied,
    DamageKind::EmptyName, DamageKind::Renamed, DamageKind::SelfNamed, DamageKind::Reversed, DamageKind::LongList,
};

std::string_view KindName(DamageKind kind);

struct Damage {
    DamageKind kind;
    // Of the field that changed, such as "waves.context[0].freeSeconds"; empty for the whole file, and "*" for a
    // change made to every number at once.
    std::string path;
    // Made when asked for, as a long list can take megabytes.
    std::function<std::string()> text;
};

// The names that the shipped files use, for a damaged file to be given in place of its own.
struct ShippedNames {
    // What each member holds in any file, such as every "template" or every "sprite", in order and once each.
    std::map<std::string, std::vector<std::string>> byMember;
    // Every JSON file, as "UI/Stop".
    std::vector<std::string> files;
};

// From the texts of the files, by their names as "UI/Stop".
ShippedNames NamesIn(const std::map<std::string, std::string>& files);

// All of them, kind by kind and, within a kind, in the order of the fields in the file. A text that is not JSON
// gets only the kinds that need no reading of it. `file` is the damaged file's own name, as "UI/Stop".
std::vector<Damage> DamageByKind(const std::string& text, const std::string& file = {}, const ShippedNames& names = {});

}  // namespace hexward
