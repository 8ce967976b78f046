// Reads authored numbers that only make sense within limits.
#pragma once

#include "engine/data/Data.h"

#include <fmt/core.h>

#include <type_traits>
#include <vector>

namespace hexward {

// Both limits are allowed.
template <class Number>
Number NumberWithin(const Data& field, Number low, Number high) {
    const auto value = field.As<Number>();
    if (value < low || value > high) field.Fail(fmt::format("expected a number from {} to {}", low, high));
    return value;
}

// A member from 0 to `high`. Leaves `value` as it is when the member is absent.
template <class Number>
void ReadUpTo(const Data& object, std::string_view key, Number& value, std::type_identity_t<Number> high) {
    if (const auto field = object.Find(key)) value = NumberWithin(*field, Number{0}, high);
}

// A list whose users need at least one element.
template <class T>
std::vector<T> FilledList(const Data& field) {
    auto values = field.As<std::vector<T>>();
    if (values.empty()) field.Fail("expected a list that is not empty");
    return values;
}

// A list of at most `most` elements, for what the game keeps or does for each one at the same time. A longer one is
// refused before any element is read.
// Throws unless the list has at most `most` elements.
inline void RequireAtMost(const Data& list, std::size_t most) {
    if (list.Items().size() > most) list.Fail(fmt::format("expected a list of at most {} elements", most));
}

template <class T>
std::vector<T> ListUpTo(const Data& field, std::size_t most) {
    RequireAtMost(field, most);
    return field.As<std::vector<T>>();
}

}  // namespace hexward
