#include "platform/Paths.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace hexward {
namespace {

using SdlText = std::unique_ptr<char, decltype(&SDL_free)>;

std::string FolderBesideProgram(const std::string& name) {
    const SdlText base(SDL_GetBasePath(), SDL_free);
    std::string folder = (base ? base.get() : "") + name;
    if (!std::filesystem::is_directory(folder)) throw std::runtime_error("The folder " + folder + " is missing");
    return folder;
}

}  // namespace

std::string AssetsFolder() {
    return FolderBesideProgram("assets");
}

std::string FontsFolder() {
    return FolderBesideProgram("fonts");
}

std::string DefaultPreferencesFile() {
    const SdlText folder(SDL_GetPrefPath("", "Hexward"), SDL_free);
    if (folder) return std::string(folder.get()) + "preferences.json";
    // It could not make the folder. The preferences then tell the player why nothing is saved, which they could not
    // do with no file at all; so the name is the one that it would have given.
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (data && *data) return std::string(data) + "/Hexward/preferences.json";
    if (home && *home) return std::string(home) + "/.local/share/Hexward/preferences.json";
    Log::Warn("Progress will not be saved: {}", SDL_GetError());
    return {};
}

}  // namespace hexward
