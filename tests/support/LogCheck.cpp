#include "support/LogCheck.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace hexward {

LogCheck::LogCheck()
    : watcher([this](LogLevel level, std::string_view message) {
          if (level == LogLevel::Warning) warnings.emplace_back(message);
          if (level == LogLevel::Error) OnError(message);
      }) {
    // What matters is reported as a failure, so the rest need not clutter the output.
    Log::SetThreshold(LogLevel::Silent);
}

LogCheck::~LogCheck() {
    Log::SetThreshold(LogLevel::Info);
    for (const Expected& error : expected) EXPECT_TRUE(error.seen) << "No error was logged with: " << error.fragment;
}

void LogCheck::OnError(std::string_view message) {
    bool announced = false;
    for (Expected& error : expected) {
        if (message.find(error.fragment) != message.npos) announced = error.seen = true;
    }
    // An error that comes every frame is reported once.
    if (!announced && std::ranges::find(errors, message) == errors.end()) ADD_FAILURE() << "Logged error: " << message;
    errors.emplace_back(message);
}

}  // namespace hexward
