// Plays one clip, one playing at a time.
#pragma once

#include "engine/audio/AudioDevice.h"

namespace hexward {

// It goes by the game's unscaled clock and never asks the device, so a run is the same with or without sound.
class AudioSource {
public:
    explicit AudioSource(Playback playback) : playback(std::move(playback)) {}
    ~AudioSource() { Stop(); }
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // From the beginning, even if it is still playing.
    void Play();
    void Stop();
    bool IsPlaying() const;

private:
    Playback playback;
    AudioDevice::Voice voice = 0;
    double endTime = 0;
};

}  // namespace hexward
