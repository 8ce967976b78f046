// Fails the running test on a logged error that it did not announce, and on an announced one that never came.
#pragma once

#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace hexward {

class LogCheck {
public:
    LogCheck();
    ~LogCheck();

    // One or more errors that contain this text are to come.
    void ExpectError(std::string fragment) { expected.push_back({std::move(fragment)}); }
    // Errors that contain this text may come, or not.
    void AllowErrors(std::string fragment) { expected.push_back({std::move(fragment), true}); }

    const std::vector<std::string>& Errors() const { return errors; }
    const std::vector<std::string>& Warnings() const { return warnings; }

private:
    struct Expected {
        std::string fragment;
        bool seen = false;
    };

    void OnError(std::string_view message);

    std::vector<Expected> expected;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    LogWatcher watcher;
};

}  // namespace hexward
