// The ways in which a command of the driver fails.
#pragma once

#include <stdexcept>

namespace hexward {

// The command is misspelt, or what it names does not exist.
struct PlaytestError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The command is sound, but the game does not let a player do that now. This is what `try` forgives.
struct Refusal : PlaytestError {
    using PlaytestError::PlaytestError;
};

}  // namespace hexward
