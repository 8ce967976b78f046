// Finds and reads authored files by resource path: a file under the assets folder, less its extension.
#pragma once

#include "engine/core/Facility.h"
#include "engine/data/Data.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace hexward {

// Every operation throws a DataError for a path that is absolute or climbs out of the assets.
class Resources : public Facility<Resources> {
public:
    // Earlier folders are searched first.
    explicit Resources(std::vector<std::string> folders) : folders(std::move(folders)) {}

    static bool IsSafePath(std::string_view path);

    // The file behind a resource, if there is one. `extension` includes its dot.
    std::optional<std::string> Locate(std::string_view path, std::string_view extension) const;

    // These two throw when the resource is missing.
    std::string ReadFile(std::string_view path, std::string_view extension) const;
    Data LoadData(std::string_view path) const;

    // What `load` gave for this type and path the first time, shared for the rest of the run. It may give null.
    template <class T, class Load>
    std::shared_ptr<const T> Cached(std::string_view path, Load load) {
        auto& shelf = cache[typeid(T)];
        if (const auto found = shelf.find(path); found != shelf.end()) {
            return std::static_pointer_cast<const T>(found->second);
        }
        std::shared_ptr<const T> loaded = load();
        shelf.emplace(path, loaded);
        return loaded;
    }

private:
    std::vector<std::string> folders;
    std::map<std::type_index, std::map<std::string, std::shared_ptr<const void>, std::less<>>> cache;
};

// Reads a field that names a resource, and complains about that field when there is no such resource.
std::string ResourcePathOf(const Data& field, std::string_view extension);

}  // namespace hexward
