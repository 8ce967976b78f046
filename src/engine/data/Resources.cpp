/*
 * Turns a resource path into the first matching file among the folders, then into its bytes or its
 * parsed JSON. Both readers go through the same lookup, which checks the path before joining it to
 * a folder. Errors name the resource path and extension, not the folder.
 */
#include "engine/data/Resources.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace hexward {

bool Resources::IsSafePath(std::string_view path) {
    using namespace std::string_view_literals;
    // The `sv` suffix keeps the embedded null character in the set, where a plain C string would
    // end before it.
    if (path.starts_with('/') || path.find_first_of("\\:\0"sv) != std::string_view::npos) return false;
    const std::filesystem::path steps(path);
    // Whole steps are compared, so "a..b" passes, but "a/../b" is refused even though it stays
    // inside.
    return std::find(steps.begin(), steps.end(), "..") == steps.end();
}

std::optional<std::string> Resources::Locate(std::string_view path, std::string_view extension) const {
    if (!IsSafePath(path)) throw DataError(fmt::format("the resource path \"{}\" leads out of the assets", path));
    for (const std::string& folder : folders) {
        std::string file = fmt::format("{}/{}{}", folder, path, extension);
        std::error_code unreadable;
        // With an error code, a file that cannot be examined counts as absent instead of throwing.
        if (std::filesystem::is_regular_file(file, unreadable)) return file;
    }
    return std::nullopt;
}

std::string Resources::ReadFile(std::string_view path, std::string_view extension) const {
    const auto file = Locate(path, extension);
    const std::string name = fmt::format("{}{}", path, extension);
    if (!file) throw DataError(name + ": no such asset", {name});
    const std::ifstream stream(*file, std::ios::binary);
    if (!stream) throw DataError(name + ": cannot be read", {name});
    std::ostringstream contents;
    contents << stream.rdbuf();
    return std::move(contents).str();
}

Data Resources::LoadData(std::string_view path) const {
    return Data::FromText(ReadFile(path, ".json"), fmt::format("{}.json", path));
}

std::string ResourcePathOf(const Data& field, std::string_view extension) {
    auto path = field.As<std::string>();
    // Checked before `Locate`, whose own error would not name the field.
    if (!Resources::IsSafePath(path)) field.Fail("the path leads out of the assets");
    if (!Resources::Get().Locate(path, extension)) field.Fail(fmt::format("there is no asset {}{}", path, extension));
    return path;
}

}  // namespace hexward
