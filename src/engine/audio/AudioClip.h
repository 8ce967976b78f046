// A recorded sound, held whole in memory.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace hexward {

class Data;

struct AudioClip {
    std::vector<std::int16_t> samples;  // one channel
    int sampleRate = 44100;

    // Reads the bytes of a WAV file of 16-bit mono samples; throws, saying what is wrong, for anything else.
    static AudioClip FromWav(std::string_view bytes);

    double Seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
};

// The resource path of a WAV file.
void Parse(const Data& data, std::shared_ptr<const AudioClip>& clip);

}  // namespace hexward
