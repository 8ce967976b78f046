// The log, and the guard that turns a callback's exception into a logged error.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

namespace hexward {

// Silent is for the threshold only: no message has that level.
enum class LogLevel { Info, Warning, Error, Silent };

namespace Log {
void Info(std::string_view message);
void Warn(std::string_view message);
void Error(std::string_view message);

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Info(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void Warn(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Warn(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Error(fmt::format(format, first, rest...));
}

// Messages below this level stay off standard error. Watchers still see them.
void SetThreshold(LogLevel level);
}  // namespace Log

// Sees every message for as long as it lives.
class LogWatcher {
public:
    using Handler = std::function<void(LogLevel, std::string_view)>;

    explicit LogWatcher(Handler handler);
    ~LogWatcher();
    LogWatcher(const LogWatcher&) = delete;
    LogWatcher& operator=(const LogWatcher&) = delete;

private:
    Handler handler;
};

// Where a callback came from: a name, or the line of code that set it up.
struct Origin {
    std::string_view name;
    int line = 0;

    Origin(std::string_view name, int line = 0) : name(name), line(line) {}
    Origin(const char* name) : name(name) {}

    // As a default argument, this is the caller's place.
    static Origin Caller(const char* file = __builtin_FILE(), int line = __builtin_LINE()) { return {file, line}; }
};

void LogFailure(Origin origin, const std::exception& failure);

// Runs `callback`. An exception ends it and is logged, and the game goes on.
template <class Callback>
void Guarded(Origin origin, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& failure) {
        LogFailure(origin, failure);
    }
}

}  // namespace hexward
