// Integers and strings that outlast the program, by key: the player's progress and settings.
#pragma once

#include "engine/core/Facility.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace hexward {

// Every change is written at once, and so that a kill at any moment leaves the old file or the new one whole.
// Trouble with the file is logged, never thrown: the values are still there in memory.
class Preferences : public Facility<Preferences> {
public:
    // Reads the file, if it exists. With no path the values live in memory only.
    explicit Preferences(std::string file = {});

    bool Contains(std::string_view key) const { return values.contains(key); }

    // A key that is missing, or that holds the other kind of value, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

private:
    using Value = std::variant<int, std::string>;

    void Set(std::string_view key, Value value);
    void Load();
    bool ReadValues();
    void SetFileAside();
    void Save();

    std::string path;
    std::map<std::string, Value, std::less<>> values;
    bool unsaved = false;
};

}  // namespace hexward
