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

}  // namespace hexward
