/*
 * Plays clips through OpenAL on a fixed set of channels. OpenAudioDevice opens the device and
 * makes its context current, which has to happen before the OpenAlDevice is built, as its
 * constructor already creates sources. Play takes a channel, ties it to the clip's buffer and
 * returns a rising voice number, by which Stop finds the channel again.
 */
#include "platform/OpenAlDevice.h"

#include "engine/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <map>

namespace hexward {
namespace {

using DevicePointer = std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)>;
using ContextPointer = std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)>;

class OpenAlDevice final : public AudioDevice {
public:
    OpenAlDevice(DevicePointer openDevice, ContextPointer currentContext)
        : device(std::move(openDevice)), context(std::move(currentContext)) {
        for (Channel& channel : channels) alGenSources(1, &channel.source);
    }

    ~OpenAlDevice() override {
        // OpenAL refuses to delete a buffer that a source still uses, so the sources go first.
        // Both steps need the current context, which is let go last because a current context must
        // not be destroyed.
        for (const Channel& channel : channels) alDeleteSources(1, &channel.source);
        for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
    }

    Voice Play(const Playback& playback) override {
        Channel& channel = FreeChannel();
        // A source must not be playing when its buffer is changed.
        alSourceStop(channel.source);
        alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(BufferOf(playback.clip)));
        alSourcef(channel.source, AL_GAIN, playback.volume);
        alSourcef(channel.source, AL_PITCH, playback.pitch);
        alSourcei(channel.source, AL_LOOPING, playback.loop);
        alSourcePlay(channel.source);
        // Numbers start at 1, so 0 marks a channel that has not played yet.
        return channel.voice = ++lastVoice;
    }

    void Stop(Voice voice) override {
        // A voice whose channel has since gone to another sound is not found, so a late Stop
        // leaves the newer sound alone.
        const auto channel = std::ranges::find(channels, voice, &Channel::voice);
        if (channel != channels.end()) alSourceStop(channel->source);
    }

private:
    struct Channel {
        ALuint source = 0;
        Voice voice = 0;

        bool IsIdle() const {
            ALint state = AL_STOPPED;
            alGetSourcei(source, AL_SOURCE_STATE, &state);
            return state != AL_PLAYING;
        }
    };

    // When every channel is busy, the oldest sound makes way.
    Channel& FreeChannel() {
        const auto idle = std::ranges::find_if(channels, &Channel::IsIdle);
        // The lowest number was started first: with voices 1 to 32 all playing, number 33 replaces
        // voice 1, even if that one loops.
        return idle != channels.end() ? *idle : *std::ranges::min_element(channels, {}, &Channel::voice);
    }

    ALuint BufferOf(const std::shared_ptr<const AudioClip>& clip) {
        // The key shares ownership of the clip, so the clip stays alive and no other can turn up
        // at its address while the buffer exists.
        auto [entry, isNew] = buffers.try_emplace(clip);
        if (isNew) {
            const auto bytes = static_cast<ALsizei>(clip->samples.size() * sizeof(std::int16_t));
            alGenBuffers(1, &entry->second);
            alBufferData(entry->second, AL_FORMAT_MONO16, clip->samples.data(), bytes, clip->sampleRate);
        }
        return entry->second;
    }

    // Declared before the context, so that it is closed only after the context is destroyed.
    DevicePointer device;
    ContextPointer context;
    std::array<Channel, 32> channels;
    std::map<std::shared_ptr<const AudioClip>, ALuint> buffers;
    Voice lastVoice = 0;
};

// Without a sound card the system's libraries write a page of complaints to standard error, where one line will do.
DevicePointer OpenQuietly() {
    const int standardError = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    // If either descriptor could not be had, nothing is redirected and the messages appear.
    const bool silenced = standardError >= 0 && dup2(nowhere, STDERR_FILENO) >= 0;
    DevicePointer device(alcOpenDevice(nullptr), alcCloseDevice);
    // The redirection holds for the whole process, so it ends as soon as the device call returns.
    if (silenced) dup2(standardError, STDERR_FILENO);
    close(nowhere);
    close(standardError);
    return device;
}

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice() {
    DevicePointer device = OpenQuietly();
    ContextPointer context(device ? alcCreateContext(device.get(), nullptr) : nullptr, alcDestroyContext);
    if (!context || !alcMakeContextCurrent(context.get())) {
        Log::Warn("There is no sound device; the game runs silent");
        return nullptr;
    }
    return std::make_unique<OpenAlDevice>(std::move(device), std::move(context));
}

}  // namespace hexward
