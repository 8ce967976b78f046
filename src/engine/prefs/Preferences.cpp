#include "engine/prefs/Preferences.h"

#include "engine/core/Log.h"
#include "engine/prefs/ReplaceFile.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

namespace hexward {
namespace {

namespace fs = std::filesystem;

bool FitsInt(const nlohmann::json& value) {
    using Limits = std::numeric_limits<int>;
    return value.is_number_integer() && value.get<double>() >= Limits::min() && value.get<double>() <= Limits::max();
}

// A name beside the file that no earlier damaged file has taken.
std::string FreeNameBeside(const std::string& path) {
    std::string name = path + ".unreadable";
    std::error_code ignored;
    for (int number = 2; fs::exists(name, ignored); ++number) name = path + ".unreadable-" + std::to_string(number);
    return name;
}

// The file that `path` finally names, through however many links. Saves go beside that file and over it, so that
// every name of one file shares one lock, and a link stays a link. Nothing for links that lead round in a loop.
std::string FileNamedBy(std::string path) {
    // As many as the system itself follows.
    constexpr int kMostLinks = 40;
    std::error_code error;
    for (int links = 0; fs::is_symlink(path, error); ++links) {
        const fs::path target = fs::read_symlink(path, error);
        if (error || links == kMostLinks) {
            Log::Error("The links from {} lead to no file; progress will not be saved", path);
            return {};
        }
        // A relative link starts from the folder that holds it.
        path = target.is_absolute() ? target.string() : (fs::path(path).parent_path() / target).string();
    }
    return path;
}

}  // namespace

Preferences::Preferences(std::string file) : path(file.empty() ? file : FileNamedBy(std::move(file))) {
    if (path.empty()) return;
    TakeLock();
    Load();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto found = values.find(key);
    const int* value = found == values.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = values.find(key);
    const std::string* value = found == values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
    const auto found = values.find(key);
    if (found != values.end() && found->second == value && !unsaved) return;
    values.insert_or_assign(std::string(key), std::move(value));
    Save();
}

// A folder that is not there yet holds no other copy's file, and no save of ours can land there either: the lock is
// tried again at each save. Any other failure leaves this copy unable to tell whether another one writes the file,
// and so it writes nothing.
void Preferences::TakeLock() {
    const std::error_code error = lock.Take(path + ".lock");
    if (!error) {
        // Only a save of ours could be writing them, and none is.
        RemoveTemporariesOf(path);
    } else if (error == std::errc::operation_would_block) {
        inUseElsewhere = true;
        Log::Warn("Another copy of the game is using {}: this one will save nothing", path);
    } else if (error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory) {
        cannotTell = true;
        Log::Warn(
            "{}.lock cannot be taken ({}), so another copy of the game may be using {}: this one will save nothing",
            path, error.message(), path);
    }
}

void Preferences::Load() {
    std::error_code ignored;
    if (!fs::exists(path, ignored)) return;

    if (!fs::is_regular_file(path, ignored)) {
        Log::Error("{} is not a file; progress will not be saved", path);
        path.clear();
    } else if (!ReadValues() && !MayBeInUseElsewhere()) {
        SetFileAside();
        Save();
    }
}

// Takes every sound entry, and tells whether that was the whole file.
bool Preferences::ReadValues() {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    const auto json = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return false;

    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) values[key] = value.get<std::string>();
        if (FitsInt(value)) values[key] = value.get<int>();
    }
    return values.size() == json.size();
}

void Preferences::SetFileAside() {
    const std::string aside = FreeNameBeside(path);
    std::error_code error;
    fs::rename(path, aside, error);
    if (!error) {
        Log::Error("The preferences in {} cannot be read; the file is kept as {}", path, aside);
        return;
    }
    // Saving now would overwrite the only copy of what the player may still be able to rescue.
    Log::Error("The preferences in {} cannot be read or moved ({}); progress will not be saved", path, error.message());
    path.clear();
}

void Preferences::Save() {
    if (path.empty()) return;
    if (!lock.IsHeld() && !MayBeInUseElsewhere()) TakeLock();
    if (MayBeInUseElsewhere()) return;

    auto json = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        json[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    }

    const std::string text = json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    const std::error_code error = ReplaceFile(path, text);
    unsaved = static_cast<bool>(error);
    if (error) Log::Error("The preferences cannot be saved to {}: {}", path, error.message());
}

}  // namespace hexward
