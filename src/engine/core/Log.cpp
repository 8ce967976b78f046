/*
 * Sends a message to standard error if it reaches the threshold, and to the living watchers
 * whatever its level. The watcher list and the threshold are shared by the whole process, without
 * a lock.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <vector>

namespace hexward {
namespace {

std::vector<const LogWatcher::Handler*> watchers;
LogLevel threshold = LogLevel::Info;

spdlog::logger& Logger() {
    static spdlog::logger logger = [] {
        spdlog::logger made("hexward", std::make_shared<spdlog::sinks::stderr_sink_st>());
        made.set_pattern("%l: %v");
        return made;
    }();
    return logger;
}

void Write(LogLevel level, spdlog::level::level_enum severity, std::string_view message) {
    if (level >= threshold) Logger().log(severity, message);
    // A handler must not create or destroy a watcher, which would change the list during this
    // loop.
    for (const auto* watcher : watchers) (*watcher)(level, message);
}

}  // namespace

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, spdlog::level::info, message);
}
void Log::Warn(std::string_view message) {
    Write(LogLevel::Warning, spdlog::level::warn, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, spdlog::level::err, message);
}
void Log::SetThreshold(LogLevel level) {
    threshold = level;
}

LogWatcher::LogWatcher(Handler handler) : handler(std::move(handler)) {
    // Takes the member, not the parameter of the same name: the pointer must last until the
    // destructor erases it.
    watchers.push_back(&this->handler);
}
LogWatcher::~LogWatcher() {
    std::erase(watchers, &handler);
}

void LogFailure(Origin origin, const std::exception& failure) {
    if (origin.line == 0) return Log::Error("{}: {}", origin.name, failure.what());
    // "src/ui/Menu.cpp" becomes "Menu.cpp". Without a slash, `npos + 1` wraps to 0 and the name
    // stays whole.
    const std::string_view file = origin.name.substr(origin.name.rfind('/') + 1);
    Log::Error("{}:{}: {}", file, origin.line, failure.what());
}

}  // namespace hexward
