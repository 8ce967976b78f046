// Plays the game's sounds through OpenAL.
#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"

namespace hexward {

// Opens the system's default sound device. Where there is none, warns and returns null.
std::unique_ptr<AudioDevice> OpenAudioDevice();

}  // namespace hexward
