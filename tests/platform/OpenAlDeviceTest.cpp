/*
 * Checks real sound output by having OpenAL write to a wave file and looking for the loudest
 * sample in it. The first test plays a clip of constant level at two volumes, the second a whole
 * level with the sound on and muted. Both go through RecordedPeak, which sets up the recording
 * before it opens a device.
 */
#include "platform/OpenAlDevice.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace hexward {
namespace {

// Calls `play`, lets OpenAL record its output for a moment longer, and gives the loudest sample.
int RecordedPeak(const std::function<void(AudioDevice&)>& play) {
    // OpenAL reads its configuration only once, so every recording of this process goes to the same place.
    static const TempFolder folder;
    folder.Write("openal.conf", "[general]\ndrivers=wave\nsample-type=int16\n[wave]\nfile=" + folder.Path("out.wav"));
    setenv("ALSOFT_CONF", folder.Path("openal.conf").c_str(), 1);
    // This variable would take precedence over the driver named in the file.
    unsetenv("ALSOFT_DRIVERS");

    if (const auto device = OpenAudioDevice()) {
        play(*device);
        // Mixing runs behind the calls, so the file must grow by another 40,000 bytes before the
        // device closes. The wait gives up after 500 rounds of 10 ms, about 5 seconds.
        const std::size_t enough = folder.Read("out.wav").size() + 40'000;
        for (int waits = 0; waits < 500 && folder.Read("out.wav").size() < enough; ++waits) usleep(10'000);
    }

    constexpr std::size_t kHeaderSize = 100;
    const std::string recording = folder.Read("out.wav");
    std::int16_t peak = 0;
    // Starts behind the header, whose bytes would read as loud samples, and stops before an odd
    // last byte. A recording without samples gives 0.
    for (std::size_t at = kHeaderSize; at + 2 <= recording.size(); at += 2) {
        std::int16_t sample = 0;
        std::memcpy(&sample, &recording[at], 2);
        peak = std::max(peak, sample);
    }
    return peak;
}

TEST(OpenAlDevice, AClipIsHeardAtItsVolume) {
    const auto clip = std::make_shared<AudioClip>(AudioClip{std::vector<std::int16_t>(44100, 16000)});
    const auto peakAt = [&](float volume) {
        return RecordedPeak([&](AudioDevice& device) { device.Play({clip, volume}); });
    };
    const int full = peakAt(1);
    EXPECT_GT(full, 4000);
    // The margin is 5% of the full peak: with a full peak of 8000, a quarter volume must give
    // 2000, give or take 400.
    EXPECT_NEAR(peakAt(0.25f), full / 4, full / 20);
}

using RecordingTest = GameTest;

TEST_F(RecordingTest, ALevelIsHeardUnlessTheStoredSettingMutesIt) {
    options.preferencesFile = folder.Path("preferences.json");
    const auto peakWith = [this](std::string_view preferences) {
        // Ends the previous game, so that Run starts one with the preferences written here.
        Quit();
        folder.Write("preferences.json", preferences);
        return RecordedPeak([this](AudioDevice&) { Run("level Levels/Levels/Default_Level\n start\n wait 20"); });
    };
    EXPECT_GT(peakWith(R"({"MUTE": 2})"), 1000);
    EXPECT_LE(peakWith(R"({"MUTE": 1})"), 2) << "no more than the mixer's dither";
}

}  // namespace
}  // namespace hexward
