// What the platform supplies to make sounds heard.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Facility.h"

#include <cstdint>
#include <memory>

namespace hexward {

// A clip and the way to play it.
struct Playback {
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    float pitch = 1;  // 2 is an octave higher and half as long
    bool loop = false;
};

// There need not be a device: the game then runs silent, and otherwise exactly the same.
class AudioDevice : public Facility<AudioDevice> {
public:
    // Names one playing of a clip; never 0, and never used for another.
    using Voice = std::uint64_t;

    virtual ~AudioDevice() = default;

    virtual Voice Play(const Playback& playback) = 0;

    // Does nothing to a voice that has already ended.
    virtual void Stop(Voice voice) = 0;
};

}  // namespace hexward
