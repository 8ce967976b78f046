// What the enemy and the tower catalogue share: where they are read from, and finding a type's record at once.
#pragma once

#include "engine/core/EnumNames.h"
#include "engine/data/Data.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hexward {

// The text of a file in the "Settings" folder. Its name may be given with or without ".json".
std::string ReadSettingsFile(std::string_view file);
// The resource that a level's field names, or the settings file `defaultFile` where it names none.
Data LoadCatalogue(const std::optional<Data>& namedBy, std::string_view defaultFile);
// That resource's file, as errors call it.
std::string CatalogueFile(const std::optional<Data>& namedBy, std::string_view defaultFile);

// The catalogue, read as a T. A fault in one that a level names is told by the level's field as well: it may name a
// file of another kind.
template <class T>
T ReadCatalogue(const std::optional<Data>& namedBy, std::string_view defaultFile) {
    if (!namedBy) return LoadCatalogue(namedBy, defaultFile).As<T>();
    return ReadNamed(*namedBy, [&] { return LoadCatalogue(namedBy, defaultFile).As<T>(); });
}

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
