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
// OpenAL reads its configuration once per process, so this takes a process of its own.
int RecordedPeak(float volume) {
    const TempFolder folder;
    folder.Write("openal.conf", "[general]\ndrivers=wave\nsample-type=int16\n[wave]\nfile=" + folder.Path("out.wav"));
    const auto play = [&] {
        setenv("ALSOFT_CONF", folder.Path("openal.conf").c_str(), 1);
        auto device = OpenAudioDevice();
        if (!device) _exit(1);
        device->Play({std::make_shared<AudioClip>(AudioClip{std::vector<std::int16_t>(44100, 16000)}), volume});
        for (int waits = 0; waits < 500 && folder.Read("out.wav").size() < 40'000; ++waits) usleep(10'000);
        device.reset();
        _exit(0);
    };
    EXPECT_EXIT(play(), testing::ExitedWithCode(0), "");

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
