// Reads words and numbers out of plain text.
#pragma once

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace hexward {

inline constexpr std::string_view kBlanks = " \t\n\v\f\r";

inline std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// Nothing unless the whole text is one number that the type can hold.
template <class Number>
std::optional<Number> NumberIn(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace hexward
