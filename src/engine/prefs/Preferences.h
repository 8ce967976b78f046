// Integers and strings that outlast the program, by key: the player's progress and settings.
#pragma once

#include "engine/core/Facility.h"
#include "engine/prefs/FileLock.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace hexward {

// Why this copy saves nothing, or why its last save failed.
struct SaveTrouble {
    enum class Kind {
        // Another running copy has the file.
        InUseElsewhere,
        // The lock beside the file is there but may not be opened: one left by a run as another user, say.
        LockCannotBeOpened,
        // The system offers no locks where the file is, so another copy could not be seen.
        NoLocks,
        // The name leads to a folder, or to something else that is not a file.
        NotAFile,
        // The links from the name lead round in a loop.
        LinksLeadNowhere,
        // The folder that should hold the file is not there.
        NoFolder,
        // A file stands where the folder that should hold the file, or one round it, would be.
        FileInPlaceOfFolder,
        // The file may not be written where it is, or the writing failed.
        CannotWrite,
    };

    Kind kind{};
    // What the player may look at and mend: the file, its lock, or the folder that stands in the way.
    std::string path;
    // The system's own reason, where it gave one.
    std::error_code error;
};

// Every change is written at once, and so that a kill at any moment leaves the old file or the new one whole.
// Trouble with the file is logged and kept for the game to tell, never thrown: the values are still there in memory.
//
// Of the copies of the game that run on one file, the first to open it is the only one that writes it, for as long as
// it runs. A later one reads it and keeps its own changes in memory, rather than overwrite the first one's progress
// with what it read at its start. A copy given a link to the file is one of them.
//
// A copy that finds the lock missing and cannot make it, or finds no folder for the file, tries again at each save:
// nobody else can hold a lock that is not there.
class Preferences : public Facility<Preferences> {
public:
    // Reads the file, if it exists. With no path the values live in memory only.
    explicit Preferences(std::string file = {});

    // Whether another running copy has the file, so that nothing is saved. It is never given back to this copy.
    bool IsInUseElsewhere() const { return inUseElsewhere; }
    // Whether this copy could not take the file's lock, nor see another copy's, and so saves nothing either, for fear
    // of writing over one that runs.
    bool CannotTellIfInUseElsewhere() const { return cannotTell; }
    // Either of the two: this copy saves nothing.
    bool MayBeInUseElsewhere() const { return inUseElsewhere || cannotTell; }
    // Why nothing is being saved: found at the start, or by the last save. Empty once a save has gone through.
    const std::optional<SaveTrouble>& Trouble() const { return trouble; }

    bool Contains(std::string_view key) const { return values.contains(key); }

    // A key that is missing, or that holds the other kind of value, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

private:
    using Value = std::variant<int, std::string>;

    void Set(std::string_view key, Value value);
    void TakeLock();
    // Whether it is a trouble other than the one already known.
    bool SetTrouble(SaveTrouble found);
    void Load();
    bool ReadValues();
    void SetFileAside();
    void Save();

    // The file itself, never a link to it.
    std::string path;
    std::map<std::string, Value, std::less<>> values;
    bool unsaved = false;
    FileLock lock;
    bool inUseElsewhere = false;
    bool cannotTell = false;
    std::optional<SaveTrouble> trouble;
};

}  // namespace hexward
