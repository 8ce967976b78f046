/*
 * Turns a JSON text into a list of damaged versions, each with its kind, the path of the changed
 * value and a function that gives the text. DamageByKind adds the three kinds that need no
 * parsing, then lets a Damager add the rest in the order of kDamageKinds. The Damager reads one
 * flat list of fields from FieldsOf and changes a fresh copy of the document for each damage, so
 * none carries another's change. NamesIn gathers the names that the Renamed kind picks from.
 * Nothing is random: the same arguments give the same list in the same order.
 */
#include "reliability/DamageByKind.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace hexward {
namespace {

// Keeps the order of the members, which a scene's objects and a dialog's parts are drawn in.
using Json = nlohmann::ordered_json;

// Where one value stands in the document. The pointer finds it again in any copy that has the same
// shape; the path is the readable form, which also feeds Choice. All three are empty for the root.
struct Field {
    Json::json_pointer pointer = Json::json_pointer("");
    std::string path = {};
    // The last member on the way to it: a list's entries are named by the list.
    std::string member = {};
};

// Every value in the file, the file itself first, each one before what it holds.
std::vector<Field> FieldsOf(const Json& json) {
    // {"size": [2, 0.5]} gives the root, size, size[0] and size[1], and both entries carry the
    // member "size". The walk is a std::function captured by reference because a lambda has no
    // name by which to call itself.
    std::vector<Field> fields;
    const std::function<void(const Json&, const Field&)> walk = [&](const Json& value, const Field& field) {
        fields.push_back(field);
        if (value.is_object()) {
            for (const auto& [key, member] : value.items()) {
                walk(member, {field.pointer / key, field.path.empty() ? key : field.path + "." + key, key});
            }
        } else if (value.is_array()) {
            for (std::size_t i = 0; i < value.size(); ++i) {
                walk(value[i], {field.pointer / i, field.path + "[" + std::to_string(i) + "]", field.member});
            }
        }
    };
    walk(json, Field{});
    return fields;
}

// One of each type that a value can have.
std::vector<Json> OneOfEachType() {
    // Callers drop the entry of the value's own type by SameType, so an object, for instance, is
    // left with five replacements.
    return {Json("damaged"), Json(7), Json::object(), Json::array(), Json(true), Json(nullptr)};
}

// The library tells signed, unsigned and floating numbers apart: a parsed 2 is unsigned, while
// Json(7) is signed. Without the second test, 7 in place of 2 would count as a change of type.
bool SameType(const Json& a, const Json& b) {
    return a.type() == b.type() || (a.is_number() && b.is_number());
}

// What a number is set to by each kind that changes numbers.
std::vector<Json> NumbersFor(DamageKind kind, const Json& number) {
    // A float stays a float and an integer an integer, so 0.5 becomes 0.0 where 2 becomes 0; only
    // the last huge value, 1e300, turns an integer into a float. AddNumbers takes the first entry
    // without looking, so a kind that reaches it needs at least one.
    switch (kind) {
        case DamageKind::Zero: return {number.is_number_float() ? Json(0.0) : Json(0)};
        case DamageKind::Negative: return {number.is_number_float() ? Json(-1.0) : Json(-1)};
        case DamageKind::Huge:
            if (number.is_number_float()) return {Json(1e9), Json(1e300)};
            return {Json(1000000000), Json(2147483647), Json(1e300)};
        default: return {};
    }
}

// The members by which a record is named.
constexpr std::array kOwnNames = {"type", "name"};

// The same choice on every run, which still differs from field to field.
std::size_t Choice(std::string_view file, std::string_view path, std::size_t count) {
    // Hashes the bytes by hand because std::hash promises equal results only within one run. The
    // "|" keeps file and path apart, so that "a" with "bc" differs from "ab" with "c". The count
    // must not be 0, which pick sees to.
    std::uint64_t hash = 14695981039346656037u;
    for (const char c : std::string(file) + "|" + std::string(path))
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
    return static_cast<std::size_t>(hash % count);
}

// Only the part before the first slash counts: "UI/Common/Panel" and "UI/Stop" are both in "UI". A
// name without a slash is its own folder, as substr then takes all of it.
std::string FolderOf(std::string_view name) {
    return std::string(name.substr(0, name.find('/')));
}

// Holds the parsed document, which it never changes, and the fields found in it once. Every
// pointer in the list is therefore valid in the document and in each untouched copy of it.
class Damager {
public:
    Damager(const Json& json, const std::string& file, const ShippedNames& names)
        : json(std::make_shared<const Json>(json)), fields(FieldsOf(json)), file(file), names(names) {}

    void AddTo(std::vector<Damage>& damages, DamageKind kind) const {
        // Missing, Empty and CutShort fall through to the default, since DamageByKind has added
        // them already.
        switch (kind) {
            case DamageKind::TopType:
                for (const Json& other : OneOfEachType()) {
                    if (other.is_boolean()) continue;
                    // An empty Field points at the root, so Add replaces the whole document.
                    if (!SameType(*json, other)) Add(damages, kind, Field{}, other);
                }
                break;
            case DamageKind::Removed:
                for (const Field& field : fields) {
                    // The root has no holder to be erased from.
                    if (!field.pointer.empty()) Add(damages, kind, field, std::nullopt);
                }
                break;
            case DamageKind::WrongType:
                for (const Field& field : fields) {
                    if (field.pointer.empty()) continue;
                    for (const Json& other : OneOfEachType()) {
                        if (!SameType(At(field), other)) Add(damages, kind, field, other);
                    }
                }
                break;
            case DamageKind::Zero:
            case DamageKind::Negative:
            case DamageKind::Huge: AddNumbers(damages, kind); break;
            case DamageKind::Emptied:
                // Of the objects, only the root is emptied; lists are emptied wherever they stand,
                // the root included.
                if (json->is_object() && !json->empty()) Add(damages, kind, Field{}, Json::object());
                for (const Field& field : fields) {
                    if (At(field).is_array() && !At(field).empty()) Add(damages, kind, field, Json::array());
                }
                break;
            case DamageKind::EmptyName:
                for (const Field& field : fields) {
                    if (At(field).is_string() && !At(field).empty()) Add(damages, kind, field, Json(""));
                }
                break;
            case DamageKind::Renamed:
                for (const Field& field : fields) {
                    if (!At(field).is_string()) continue;
                    for (const std::string& name : OtherNames(field)) Add(damages, kind, field, Json(name));
                }
                break;
            case DamageKind::SelfNamed:
                for (const Field& field : fields) {
                    if (!At(field).is_string()) continue;
                    if (const std::string self = SelfName(field); !self.empty()) Add(damages, kind, field, Json(self));
                }
                break;
            case DamageKind::Reversed:
                for (const Field& field : fields) {
                    Json reversed = At(field);
                    if (!reversed.is_array()) continue;
                    std::reverse(reversed.begin(), reversed.end());
                    // A list that reads the same both ways, such as [1, 1] or one with a single
                    // entry, would give an undamaged file.
                    if (reversed != At(field)) Add(damages, kind, field, reversed);
                }
                break;
            case DamageKind::LongList:
                for (const Field& field : fields) {
                    // An empty list has nothing to repeat, and AddLong would take a remainder by
                    // 0.
                    if (!At(field).is_array() || At(field).empty()) continue;
                    for (const std::size_t length : {std::size_t{3'000}, std::size_t{100'000}}) {
                        AddLong(damages, field, length);
                    }
                }
                break;
            default: break;
        }
    }

private:
    const Json& At(const Field& field) const { return json->at(field.pointer); }

    // Every number at once first, as an author who zeroes a whole layout would, then each number alone.
    void AddNumbers(std::vector<Damage>& damages, DamageKind kind) const {
        std::vector<const Field*> numbers;
        for (const Field& field : fields) {
            if (At(field).is_number()) numbers.push_back(&field);
        }
        // With a single number, the change of all would be the same as the change of that one
        // below.
        if (numbers.size() > 1) {
            auto changed = std::make_shared<Json>(*json);
            // Replacing a number by a number leaves the shape alone, so the pointers of the later
            // fields still hold.
            for (const Field* field : numbers) changed->at(field->pointer) = NumbersFor(kind, At(*field))[0];
            damages.push_back({kind, "*", [changed] { return changed->dump(2); }});
        }
        for (const Field* field : numbers) {
            for (const Json& number : NumbersFor(kind, At(*field))) {
                // A number that already has the value is passed over. The comparison is by value,
                // so an unsigned 0 from the file equals the signed 0 of NumbersFor.
                if (number != At(*field)) Add(damages, kind, *field, number);
            }
        }
    }

    // Another that the files give the same member, one that they give another member or a file of another folder,
    // and one that names nothing.
    std::vector<std::string> OtherNames(const Field& field) const {
        const std::string& name = At(field).get_ref<const std::string&>();
        std::vector<std::string> others;
        // Adds at most one name, neither the field's own nor one picked before, and nothing when
        // no candidate is left. Choice depends on the order and number of candidates, so a new
        // shipped name can change the pick.
        const auto pick = [&](const std::vector<std::string>& from) {
            std::vector<std::string> candidates;
            std::ranges::copy_if(from, std::back_inserter(candidates), [&](const std::string& other) {
                return other != name && std::ranges::find(others, other) == others.end();
            });
            if (!candidates.empty()) others.push_back(candidates[Choice(file, field.path, candidates.size())]);
        };
        if (const auto same = names.byMember.find(field.member); same != names.byMember.end()) pick(same->second);
        std::vector<std::string> otherKind;
        // A text counts as a file's name only if it matches one in full; any other text gets its
        // second name from what other members hold.
        if (std::ranges::find(names.files, name) != names.files.end()) {
            std::ranges::copy_if(names.files, std::back_inserter(otherKind),
                                 [&](const std::string& other) { return FolderOf(other) != FolderOf(name); });
        } else {
            for (const auto& [member, held] : names.byMember) {
                if (member != field.member) otherKind.insert(otherKind.end(), held.begin(), held.end());
            }
        }
        pick(otherKind);
        if (!name.empty()) others.push_back(name + "_missing");
        return others;
    }

    // For a path, the file itself; for a plain name, that of the record which holds it, or else the file's.
    std::string SelfName(const Field& field) const {
        const std::string& name = At(field).get_ref<const std::string&>();
        std::string self = file;
        if (name.find('/') == std::string::npos) {
            // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole name is
            // kept.
            self = file.substr(file.rfind('/') + 1);
            // Climbs from the holder to the root, and the nearest record with a type or else a
            // name decides. In {"enemies": [{"type": "SQUARE", "child": "TRIANGLE"}]} the child
            // gets "SQUARE". The type cannot be named after itself, finds nothing further out and
            // gets the file's last part.
            for (auto holder = field.pointer.parent_pointer();; holder = holder.parent_pointer()) {
                const Json& record = json->at(holder);
                for (const std::string member : kOwnNames) {
                    // The order matters: reading a missing key from a const object is undefined,
                    // so contains must come before the brackets.
                    if (record.is_object() && record.contains(member) && record[member].is_string() &&
                        field.pointer != holder / member) {
                        return record[member] == name ? std::string() : record[member].get<std::string>();
                    }
                }
                if (holder.empty()) break;
            }
        }
        // An empty result tells AddTo that there is no damage to make.
        return self == name ? std::string() : self;
    }

    // Its own entries over and over, as a copy and paste that went on too long.
    void AddLong(std::vector<Damage>& damages, const Field& field, std::size_t length) const {
        // The function holds its own share of the document and a copy of the pointer, not the
        // Damager, which is gone by the time it is called.
        damages.push_back({DamageKind::LongList, fmt::format("{} x{}", field.path, length),
                           [json = json, pointer = field.pointer, length] {
                               Json changed = *json;
                               Json& list = changed.at(pointer);
                               // The copy keeps the original length while the list grows. With [1,
                               // 2], index 2 takes own[0], which is 1, and index 3 takes own[1],
                               // which is 2.
                               const Json own = list;
                               for (std::size_t i = own.size(); i < length; ++i) list.push_back(own[i % own.size()]);
                               return changed.dump(2);
                           }});
    }

    // Puts `value` in the place of the field, or takes the field out when there is none.
    void Add(std::vector<Damage>& damages, DamageKind kind, const Field& field,
             const std::optional<Json>& value) const {
        // The copy is changed at once and only its text waits for the call, so each of these
        // damages keeps a whole document in memory.
        auto changed = std::make_shared<Json>(*json);
        // A JSON null is still a value here and is written in; only nullopt takes the field out.
        if (value) {
            (*changed)[field.pointer] = *value;
        } else {
            Json& holder = changed->at(field.pointer.parent_pointer());
            if (holder.is_object()) {
                holder.erase(field.pointer.back());
            } else {
                // A list is erased by position, and the pointer's last part is the index as text.
                // Later entries move up by one.
                holder.erase(holder.begin() + static_cast<std::ptrdiff_t>(std::stoul(field.pointer.back())));
            }
        }
        damages.push_back({kind, field.path, [changed] { return changed->dump(2); }});
    }

    // Shared with the functions of the LongList damages, which outlive the Damager.
    std::shared_ptr<const Json> json;
    std::vector<Field> fields;
    std::string file;
    // Not a copy, so the names must outlive the Damager. No damage's function reads them.
    const ShippedNames& names;
};

}  // namespace

// These words appear in the reports of both tests, and DamageByKindTest compares them letter by
// letter.
std::string_view KindName(DamageKind kind) {
    switch (kind) {
        case DamageKind::Missing: return "missing";
        case DamageKind::Empty: return "empty";
        case DamageKind::CutShort: return "cut short";
        case DamageKind::TopType: return "top of another type";
        case DamageKind::Removed: return "removed";
        case DamageKind::WrongType: return "of another type";
        case DamageKind::Zero: return "zero";
        case DamageKind::Negative: return "negative";
        case DamageKind::Huge: return "huge";
        case DamageKind::Emptied: return "emptied";
        case DamageKind::EmptyName: return "empty name";
        case DamageKind::Renamed: return "renamed";
        case DamageKind::SelfNamed: return "named after itself";
        case DamageKind::Reversed: return "reversed";
        case DamageKind::LongList: return "long list";
    }
    return "?";
}

ShippedNames NamesIn(const std::map<std::string, std::string>& files) {
    ShippedNames names;
    for (const auto& [file, text] : files) {
        // Comes before the parse, so a file that is not JSON still lends its name.
        names.files.push_back(file);
        const Json json = Json::parse(text, nullptr, false);
        if (json.is_discarded()) continue;
        for (const Field& field : FieldsOf(json)) {
            const Json& value = json.at(field.pointer);
            if (!value.is_string()) continue;
            auto& held = names.byMember[field.member];
            // Keeps the order of first sight, which is steady because the map hands out the files
            // sorted by name.
            if (std::ranges::find(held, value.get<std::string>()) == held.end()) held.push_back(value);
        }
    }
    return names;
}

std::vector<Damage> DamageByKind(const std::string& text, const std::string& file, const ShippedNames& names) {
    // Their order matters to callers: DamagedFilesTest takes the front one as the missing file and
    // numbers cases by position. Half is rounded down, so a text of 31 characters is cut to 15.
    std::vector<Damage> damages{{DamageKind::Missing, {}, [] { return std::string(); }},
                                {DamageKind::Empty, {}, [] { return std::string(); }},
                                {DamageKind::CutShort, {}, [half = text.substr(0, text.size() / 2)] { return half; }}};
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return damages;
    const Damager damager(json, file, names);
    for (const DamageKind kind : kDamageKinds) damager.AddTo(damages, kind);
    return damages;
}

}  // namespace hexward
