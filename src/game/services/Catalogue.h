// What the enemy and the tower catalogue share: where they are read from, and finding a type's record at once.
#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hexward {

class Data;

// The text of a file in the "Settings" folder. Its name may be given with or without ".json".
std::string ReadSettingsFile(std::string_view file);
// The resource at `ownPath`, or the settings file `defaultFile` when that is empty.
Data LoadCatalogue(std::string_view ownPath, std::string_view defaultFile);

// Where the first record of each type stands in its list.
template <NamedEnum Type>
class TypeIndex {
public:
    TypeIndex() = default;

    template <class Record>
    explicit TypeIndex(const std::vector<Record>& records) {
        for (std::size_t i = records.size(); i-- > 0;) places.at(IndexOf(records[i].type)) = i;
    }

    std::optional<std::size_t> Find(Type type) const { return IsNamed(type) ? places[IndexOf(type)] : std::nullopt; }

private:
    std::array<std::optional<std::size_t>, kEnumCount<Type>> places;
};

}  // namespace hexward
