// Writes the JSON of a small level for a test.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace hexward {

// The bottom row begins at cell (0, 0), and its one wave sends a triangle. `more` is further members, such as
// `"waves": {...}`, which stand in for those of the same name.
inline std::string LevelText(const std::vector<std::string>& rows, std::string_view more = {}) {
    return fmt::format(R"({{"uuid": "test", "levelName": "Test", "life": 10, "startMoney": 1000,
        "map": {{"rows": ["{}"]}},
        "waves": {{"context": [{{"enemyCounts": [{{"enemy": "TRIANGLE", "count": 1}}]}}]}}{}{}}})",
                       fmt::join(rows, R"(", ")"), more.empty() ? "" : ", ", more);
}

}  // namespace hexward
