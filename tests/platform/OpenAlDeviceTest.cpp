#include "platform/OpenAlDevice.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "support/TempFolder.h"

namespace hexward {
namespace {

// Plays a long, level signal for a moment while OpenAL records its output, and gives the loudest sample.
int RecordedPeak(float volume) {
    // OpenAL reads its configuration only once, so every recording of this process goes to the same place.
    static const TempFolder folder;
    folder.Write("openal.conf", "[general]\ndrivers=wave\nsample-type=int16\n[wave]\nfile=" + folder.Path("out.wav"));
    setenv("ALSOFT_CONF", folder.Path("openal.conf").c_str(), 1);
    unsetenv("ALSOFT_DRIVERS");

    if (const auto device = OpenAudioDevice()) {
        device->Play({std::make_shared<AudioClip>(AudioClip{std::vector<std::int16_t>(44100, 16000)}), volume});
        const std::size_t enough = folder.Read("out.wav").size() + 40'000;
        for (int waits = 0; waits < 500 && folder.Read("out.wav").size() < enough; ++waits) usleep(10'000);
    }

    constexpr std::size_t kHeaderSize = 100;
    const std::string recording = folder.Read("out.wav");
    std::int16_t peak = 0;
    for (std::size_t at = kHeaderSize; at + 2 <= recording.size(); at += 2) {
        std::int16_t sample = 0;
        std::memcpy(&sample, &recording[at], 2);
        peak = std::max(peak, sample);
    }
    return peak;
}

TEST(OpenAlDevice, AClipIsHeardAtItsVolume) {
    const int full = RecordedPeak(1);
    EXPECT_GT(full, 4000);
    EXPECT_NEAR(RecordedPeak(0.25f), full / 4, full / 20);
}

}  // namespace
}  // namespace hexward
