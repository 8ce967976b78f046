// Plays the game's sounds through OpenAL.
#pragma once

#include "engine/audio/AudioDevice.h"

#include <memory>

namespace hexward {

// Opens the system's default sound device. Where there is none, warns and returns null.
std::unique_ptr<AudioDevice> OpenAudioDevice();

}  // namespace hexward
