// Reads authored numbers that only make sense within limits, and lists and texts that only make sense with something
// in them. Each complaint is worded here, so that it reads the same whichever file and field it is about.
#pragma once

#include "engine/data/Data.h"

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace hexward {

// The kind of number that a value is made of: itself, or the elements of a vector or a list.
template <class T>
struct NumberKind {
    using Type = T;
};
template <glm::length_t N, class T, glm::qualifier Q>
struct NumberKind<glm::vec<N, T, Q>> {
    using Type = T;
};
template <class T>
struct NumberKind<std::optional<T>> : NumberKind<T> {};
template <class T>
struct NumberKind<std::vector<T>> : NumberKind<T> {};
template <class T>
using NumberOf = typename NumberKind<T>::Type;

// Throws "expected a number from `low` to `high`" unless `field`, or each element of a list, lies there. Both limits
// are allowed. An element out of bounds is named itself.
template <class Number>
void CheckWithin(const Data& field, std::type_identity_t<Number> low, std::type_identity_t<Number> high) {
    if (field.IsArray()) {
        for (const Data& item : field.Items()) CheckWithin<Number>(item, low, high);
        return;
    }
    const auto value = field.As<Number>();
    if (!(value >= low && value <= high)) field.Fail(fmt::format("expected a number from {} to {}", low, high));
}

// A number, or a vector or a list of numbers, each from `low` to `high`.
template <class T>
T Within(const Data& field, NumberOf<T> low, NumberOf<T> high) {
    auto value = field.As<T>();
    CheckWithin<NumberOf<T>>(field, low, high);
    return value;
}

// The same for a member of `object`. Leaves `value` as it is when the member is absent.
template <class T>
void ReadWithin(const Data& object, std::string_view key, T& value, std::type_identity_t<NumberOf<T>> low,
                std::type_identity_t<NumberOf<T>> high) {
    if (const auto field = object.Find(key)) value = Within<T>(*field, low, high);
}

// Throws "expected a list that is not empty", or "a text", unless `field` holds at least one element or letter.
inline void CheckFilled(const Data& field) {
    const bool isText = field.IsString();
    if (isText ? field.As<std::string>().empty() : field.Items().empty()) {
        field.Fail(fmt::format("expected {} that is not empty", isText ? "a text" : "a list"));
    }
}

// A list, or a text, whose users need at least one element.
template <class T>
T Filled(const Data& field) {
    auto values = field.As<T>();
    CheckFilled(field);
    return values;
}

// A list of at most `most` elements, for what the game keeps or does for each one at the same time. A longer one is
// refused before any element is read.
inline void RequireAtMost(const Data& list, std::size_t most) {
    if (list.Items().size() > most) list.Fail(fmt::format("expected a list of at most {} elements", most));
}

template <class T>
std::vector<T> ListUpTo(const Data& field, std::size_t most) {
    RequireAtMost(field, most);
    return field.As<std::vector<T>>();
}

}  // namespace hexward
