// Every way of damaging a JSON file that still reads as JSON, or that no longer does, one change at a time and in a
// fixed order, so that a case can be named and run again.
#pragma once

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
};

inline constexpr DamageKind kDamageKinds[] = {
    DamageKind::Missing,   DamageKind::Empty, DamageKind::CutShort, DamageKind::TopType, DamageKind::Removed,
    DamageKind::WrongType, DamageKind::Zero,  DamageKind::Negative, DamageKind::Huge,    DamageKind::Emptied,
};

std::string_view KindName(DamageKind kind);

struct Damage {
    DamageKind kind;
    // Of the field that changed, such as "waves.context[0].freeSeconds"; empty for the whole file, and "*" for a
    // change made to every number at once.
    std::string path;
    std::string text;
};

// All of them, kind by kind and, within a kind, in the order of the fields in the file. A text that is not JSON
// gets only the kinds that need no reading of it.
std::vector<Damage> DamageByKind(const std::string& text);

}  // namespace hexward
