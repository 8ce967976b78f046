/*
 * Times a clip by the game's clock and passes the sound to a device if there is one.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Clock.h"

#include <utility>

namespace hexward {

void AudioSource::Play() {
    Stop();
    // A 3-second clip at pitch 2 ends 1.5 seconds from now.
    endTime = Clock::Get().UnscaledTime() + playback.clip->Seconds() / playback.pitch;
    if (AudioDevice* device = AudioDevice::Find()) voice = device->Play(playback);
}

void AudioSource::Stop() {
    endTime = 0;
    AudioDevice* device = AudioDevice::Find();
    if (device && voice != 0) device->Stop(std::exchange(voice, 0));
}

bool AudioSource::IsPlaying() const {
    return endTime > 0 && (playback.loop || Clock::Get().UnscaledTime() < endTime);
}

}  // namespace hexward
