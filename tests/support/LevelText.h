// Writes the JSON of a small level for a test.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace hexward {

// The bottom row begins at cell (0, 0). `more` is further members, such as `"waves": {...}`.
inline std::string LevelText(const std::vector<std::string>& rows, std::string_view more = {}) {
    return fmt::format(R"({{"uuid": "test", "life": 10, "startMoney": 1000, "map": {{"rows": ["{}"]}}{}{}}})",
                       fmt::join(rows, R"(", ")"), more.empty() ? "" : ", ", more);
}

}  // namespace hexward
