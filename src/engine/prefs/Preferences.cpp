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
        if (error || links == kMostLinks) return {};
        // A relative link starts from the folder that holds it.
        path = target.is_absolute() ? target.string() : (fs::path(path).parent_path() / target).string();
    }
    return path;
}

// As the player would look for it.
std::string Shown(const fs::path& path) {
    std::error_code ignored;
    return fs::absolute(path.empty() ? "." : path, ignored).lexically_normal().string();
}

// The folder that holds `path`, or, when that may not even be looked into, the nearest one round it that may: the
// one that keeps this copy out.
std::string FolderInTheWay(const std::string& path) {
    fs::path folder = Shown(fs::path(path).parent_path());
    const auto mayBeLookedAt = [](const fs::path& folder) {
        std::error_code error;
        static_cast<void>(fs::status(folder, error));
        return error != std::errc::permission_denied;
    };
    while (!mayBeLookedAt(folder) && folder != folder.parent_path()) folder = folder.parent_path();
    return Shown(folder);
}

// The file, if any, that stands on the way to `path` where a folder should be: the player cannot make that folder
// until it is moved away.
std::string FileOnTheWay(const std::string& path) {
    for (fs::path folder = fs::path(path).parent_path(); !folder.empty(); folder = folder.parent_path()) {
        std::error_code ignored;
        const fs::file_status status = fs::status(folder, ignored);
        if (fs::is_directory(status)) break;
        if (fs::exists(status)) return Shown(folder);
        if (folder == folder.parent_path()) break;
    }
    return {};
}

// What a file that could not be written, or begun, tells the player to mend.
SaveTrouble WriteTrouble(const std::string& path, std::error_code error) {
    using enum SaveTrouble::Kind;
    if (error == std::errc::not_a_directory) {
        if (std::string file = FileOnTheWay(path); !file.empty()) return {FileInPlaceOfFolder, file, error};
    }
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
        return {NoFolder, Shown(fs::path(path).parent_path()), error};
    }
    const bool folderInTheWay = error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
                                error == std::errc::read_only_file_system;
    return {CannotWrite, folderInTheWay ? FolderInTheWay(path) : Shown(path), error};
}

}  // namespace

Preferences::Preferences(std::string file) {
    if (file.empty()) return;
    path = FileNamedBy(file);
    std::error_code ignored;
    if (path.empty()) {
        Log::Error("The links from {} lead to no file; progress will not be saved", file);
        SetTrouble({SaveTrouble::Kind::LinksLeadNowhere, Shown(file)});
        return;
    }
    // Before the lock, which would be left beside whatever this is.
    if (fs::exists(path, ignored) && !fs::is_regular_file(path, ignored)) {
        Log::Error("{} is not a file; progress will not be saved", path);
        SetTrouble({SaveTrouble::Kind::NotAFile, Shown(path)});
        path.clear();
        return;
    }
    TakeLock();
    // So that the player learns now, and not at the end of a level that cannot be saved.
    if (const std::error_code error = lock.IsHeld() ? CanReplaceFile(path) : std::error_code()) {
        if (SetTrouble(WriteTrouble(path, error)))
            Log::Warn("Progress cannot be saved to {}: {}", path, error.message());
    }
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

// A lock that may be held by another copy but cannot be opened, or a system that offers no locks, leaves this copy
// unable to tell whether another one writes the file, and so it writes nothing. A lock that is not there, nor can be
// made, is held by nobody: the lock is tried again at each save.
void Preferences::TakeLock() {
    using enum SaveTrouble::Kind;
    const std::string lockPath = path + ".lock";
    const std::error_code error = lock.Take(lockPath);
    std::error_code ignored;
    if (!error) {
        // Only a save of ours could be writing them, and none is.
        RemoveTemporariesOf(path);
    } else if (error == std::errc::operation_would_block) {
        inUseElsewhere = true;
        if (SetTrouble({InUseElsewhere, Shown(path)})) {
            Log::Warn("Another copy of the game is using {}: this one will save nothing", path);
        }
    } else if (error == std::errc::no_lock_available || fs::exists(fs::symlink_status(lockPath, ignored))) {
        cannotTell = true;
        if (SetTrouble(
                {error == std::errc::no_lock_available ? NoLocks : LockCannotBeOpened, Shown(lockPath), error})) {
            Log::Warn(
                "{} cannot be taken ({}), so another copy of the game may be using {}: this one will save nothing",
                lockPath, error.message(), path);
        }
    } else if (SetTrouble(WriteTrouble(lockPath, error))) {
        Log::Warn("{} cannot be made ({}): nothing is saved until it can", lockPath, error.message());
    }
}

bool Preferences::SetTrouble(SaveTrouble found) {
    const bool isNew = !trouble || trouble->kind != found.kind || trouble->path != found.path;
    trouble = std::move(found);
    return isNew;
}

void Preferences::Load() {
    std::error_code ignored;
    if (!fs::exists(path, ignored)) return;
    if (!ReadValues() && !MayBeInUseElsewhere()) {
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
    SetTrouble(WriteTrouble(path, error));
    path.clear();
}

void Preferences::Save() {
    if (path.empty() || MayBeInUseElsewhere()) return;
    if (!lock.IsHeld()) TakeLock();
    unsaved = !lock.IsHeld();
    if (unsaved) return;

    auto json = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        json[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    }

    const std::string text = json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    const std::error_code error = ReplaceFile(path, text);
    unsaved = static_cast<bool>(error);
    if (!error) {
        trouble.reset();
        return;
    }
    // A folder that was taken away took the lock's name with it, and a copy started now would take a new one there.
    if (error == std::errc::no_such_file_or_directory) lock.Release();
    if (SetTrouble(WriteTrouble(path, error))) {
        Log::Error("The preferences cannot be saved to {}: {}", path, error.message());
    }
}

}  // namespace hexward
