#include "reliability/DamageByKind.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace hexward {
namespace {

// Keeps the order of the members, which a scene's objects and a dialog's parts are drawn in.
using Json = nlohmann::ordered_json;

struct Field {
    Json::json_pointer pointer = Json::json_pointer("");
    std::string path = {};
};

// Every value in the file, the file itself first, each one before what it holds.
std::vector<Field> FieldsOf(const Json& json) {
    std::vector<Field> fields;
    const std::function<void(const Json&, const Field&)> walk = [&](const Json& value, const Field& field) {
        fields.push_back(field);
        if (value.is_object()) {
            for (const auto& [key, member] : value.items()) {
                walk(member, {field.pointer / key, field.path.empty() ? key : field.path + "." + key});
            }
        } else if (value.is_array()) {
            for (std::size_t i = 0; i < value.size(); ++i) {
                walk(value[i], {field.pointer / i, field.path + "[" + std::to_string(i) + "]"});
            }
        }
    };
    walk(json, Field{});
    return fields;
}

// One of each type that a value can have.
std::vector<Json> OneOfEachType() {
    return {Json("damaged"), Json(7), Json::object(), Json::array(), Json(true), Json(nullptr)};
}

bool SameType(const Json& a, const Json& b) {
    return a.type() == b.type() || (a.is_number() && b.is_number());
}

// What a number is set to by each kind that changes numbers.
std::vector<Json> NumbersFor(DamageKind kind, const Json& number) {
    switch (kind) {
        case DamageKind::Zero: return {number.is_number_float() ? Json(0.0) : Json(0)};
        case DamageKind::Negative: return {number.is_number_float() ? Json(-1.0) : Json(-1)};
        case DamageKind::Huge:
            if (number.is_number_float()) return {Json(1e9), Json(1e300)};
            return {Json(1000000000), Json(2147483647), Json(1e300)};
        default: return {};
    }
}

class Damager {
public:
    explicit Damager(const Json& json) : json(json), fields(FieldsOf(json)) {}

    void AddTo(std::vector<Damage>& damages, DamageKind kind) const {
        switch (kind) {
            case DamageKind::TopType:
                for (const Json& other : OneOfEachType()) {
                    if (other.is_boolean()) continue;
                    if (!SameType(json, other)) Add(damages, kind, Field{}, other);
                }
                break;
            case DamageKind::Removed:
                for (const Field& field : fields) {
                    if (!field.pointer.empty()) Add(damages, kind, field, std::nullopt);
                }
                break;
            case DamageKind::WrongType:
                for (const Field& field : fields) {
                    if (field.pointer.empty()) continue;
                    for (const Json& other : OneOfEachType()) {
                        if (!SameType(json.at(field.pointer), other)) Add(damages, kind, field, other);
                    }
                }
                break;
            case DamageKind::Zero:
            case DamageKind::Negative:
            case DamageKind::Huge: AddNumbers(damages, kind); break;
            case DamageKind::Emptied:
                if (json.is_object() && !json.empty()) Add(damages, kind, Field{}, Json::object());
                for (const Field& field : fields) {
                    const Json& value = json.at(field.pointer);
                    if (value.is_array() && !value.empty()) Add(damages, kind, field, Json::array());
                }
                break;
            default: break;
        }
    }

private:
    // Every number at once first, as an author who zeroes a whole layout would, then each number alone.
    void AddNumbers(std::vector<Damage>& damages, DamageKind kind) const {
        std::vector<const Field*> numbers;
        for (const Field& field : fields) {
            if (json.at(field.pointer).is_number()) numbers.push_back(&field);
        }
        if (numbers.size() > 1) {
            Json changed = json;
            for (const Field* field : numbers)
                changed.at(field->pointer) = NumbersFor(kind, json.at(field->pointer))[0];
            damages.push_back({kind, "*", changed.dump(2)});
        }
        for (const Field* field : numbers) {
            for (const Json& number : NumbersFor(kind, json.at(field->pointer))) {
                if (number != json.at(field->pointer)) Add(damages, kind, *field, number);
            }
        }
    }

    // Puts `value` in the place of the field, or takes the field out when there is none.
    void Add(std::vector<Damage>& damages, DamageKind kind, const Field& field,
             const std::optional<Json>& value) const {
        Json changed = json;
        if (value) {
            changed[field.pointer] = *value;
        } else {
            Json& holder = changed.at(field.pointer.parent_pointer());
            if (holder.is_object()) {
                holder.erase(field.pointer.back());
            } else {
                holder.erase(holder.begin() + static_cast<std::ptrdiff_t>(std::stoul(field.pointer.back())));
            }
        }
        damages.push_back({kind, field.path, changed.dump(2)});
    }

    const Json& json;
    std::vector<Field> fields;
};

}  // namespace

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
    }
    return "?";
}

std::vector<Damage> DamageByKind(const std::string& text) {
    std::vector<Damage> damages{{DamageKind::Missing, {}, {}},
                                {DamageKind::Empty, {}, {}},
                                {DamageKind::CutShort, {}, text.substr(0, text.size() / 2)}};
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return damages;
    const Damager damager(json);
    for (const DamageKind kind : kDamageKinds) damager.AddTo(damages, kind);
    return damages;
}

}  // namespace hexward
