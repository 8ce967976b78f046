#include "game/services/Catalogue.h"

#include "engine/data/Resources.h"

namespace hexward {
namespace {

constexpr std::string_view kExtension = ".json";

std::string SettingsPath(std::string_view file) {
    std::string path = "Settings/" + std::string(file);
    for (auto at = path.find(kExtension); at != std::string::npos; at = path.find(kExtension, at)) {
        path.erase(at, kExtension.size());
    }
    return path;
}

}  // namespace

std::string ReadSettingsFile(std::string_view file) {
    return Resources::Get().ReadFile(SettingsPath(file), kExtension);
}

Data LoadCatalogue(std::string_view ownPath, std::string_view defaultFile) {
    return Resources::Get().LoadData(ownPath.empty() ? SettingsPath(defaultFile) : std::string(ownPath));
}

}  // namespace hexward
