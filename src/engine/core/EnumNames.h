// Converts between enumeration values and their names, as assets write them.
//
// An enumeration counted from 0 takes part by listing its names beside it:
//
//     constexpr auto EnumNames(Side) { return Names("LEFT", "RIGHT"); }
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace hexward {

template <class... Text>
constexpr std::array<std::string_view, sizeof...(Text)> Names(Text... names) {
    return {names...};
}

template <class Enum>
concept NamedEnum = requires(Enum value) {
    EnumNames(value);
};

template <NamedEnum Enum>
inline constexpr auto kEnumNames = EnumNames(Enum{});

template <NamedEnum Enum>
inline constexpr std::size_t kEnumCount = kEnumNames<Enum>.size();

// Every value, in declaration order.
template <NamedEnum Enum>
inline constexpr auto kEnumValues = [] {
    std::array<Enum, kEnumCount<Enum>> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<Enum>(i);
    return values;
}();

template <NamedEnum Enum>
constexpr std::size_t IndexOf(Enum value) {
    return static_cast<std::size_t>(value);
}

template <NamedEnum Enum>
constexpr bool IsNamed(Enum value) {
    return IndexOf(value) < kEnumCount<Enum>;
}

// A value without a name reads as its number.
template <NamedEnum Enum>
std::string NameOf(Enum value) {
    return IsNamed(value) ? std::string(kEnumNames<Enum>[IndexOf(value)]) : std::to_string(static_cast<int>(value));
}

template <NamedEnum Enum>
constexpr std::optional<Enum> FromName(std::string_view name) {
    for (Enum value : kEnumValues<Enum>) {
        if (kEnumNames<Enum>[IndexOf(value)] == name) return value;
    }
    return std::nullopt;
}

}  // namespace hexward
