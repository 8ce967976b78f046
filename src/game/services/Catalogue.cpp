/*
 * Turns a settings file's name, or the path that a level's field gives, into a resource to read.
 * CataloguePath serves both loading and naming, so an error names the file that was read.
 */
#include "game/services/Catalogue.h"

#include "engine/data/Resources.h"

namespace hexward {
namespace {

constexpr std::string_view kExtension = ".json";

std::string SettingsPath(std::string_view file) {
    std::string path = "Settings/" + std::string(file);
    // Paths are kept without the extension, which is added back on use: "EnemySettings.json"
    // becomes "Settings/EnemySettings". Every occurrence goes, not just a trailing one.
    for (auto at = path.find(kExtension); at != std::string::npos; at = path.find(kExtension, at)) {
        path.erase(at, kExtension.size());
    }
    return path;
}

}  // namespace

std::string ReadSettingsFile(std::string_view file) {
    return Resources::Get().ReadFile(SettingsPath(file), kExtension);
}

namespace {

std::string CataloguePath(const std::optional<Data>& namedBy, std::string_view defaultFile) {
    return namedBy ? namedBy->As<std::string>() : SettingsPath(defaultFile);
}

}  // namespace

Data LoadCatalogue(const std::optional<Data>& namedBy, std::string_view defaultFile) {
    return Resources::Get().LoadData(CataloguePath(namedBy, defaultFile));
}

std::string CatalogueFile(const std::optional<Data>& namedBy, std::string_view defaultFile) {
    return CataloguePath(namedBy, defaultFile) + std::string(kExtension);
}

}  // namespace hexward
