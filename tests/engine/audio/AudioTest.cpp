/*
 * Checks the reading of WAV data from a small file built in memory, and how long a source counts
 * as playing when there is no device to ask. The time comes from a local clock that the test moves
 * on by hand.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"

#include <gmock/gmock.h>

namespace hexward {
namespace {

using namespace std::string_literals;

// Two samples at 8,000 a second, behind a chunk of odd length that is of no interest.
const std::string kWav =
    "RIFF\0\0\0\0WAVE"
    "fmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x80\x3e\0\0\2\0\x10\0"
    "note\1\0\0\0!\0"
    "data\4\0\0\0\x01\x02\xff\xff"s;

TEST(AudioClip, ReadsAWavFile) {
    const AudioClip clip = AudioClip::FromWav(kWav);
    EXPECT_EQ(clip.sampleRate, 8000);
    // Samples are stored low byte first, so 01 02 reads as 0x0201, and ff ff is -1 as a signed
    // number.
    EXPECT_THAT(clip.samples, testing::ElementsAre(0x0201, -1));
}

TEST(AudioClip, RefusesWhatIsCutShortOrInAnotherFormat) {
    // Each shorter beginning of the file has to be refused, from the empty one to the one that
    // lacks just the last byte.
    for (std::size_t size = 0; size < kWav.size(); ++size) {
        EXPECT_THROW(AudioClip::FromWav(kWav.substr(0, size)), std::runtime_error) << size;
    }
    // In this header the channel count is at byte 22 and the sample rate at byte 24. The zeros
    // need the `s` suffix, as a plain literal would end at the first of them.
    const std::string stereo = std::string(kWav).replace(22, 1, "\2");
    const std::string noRate = std::string(kWav).replace(24, 2, "\0\0"s);
    EXPECT_THROW(AudioClip::FromWav(stereo), std::runtime_error);
    EXPECT_THROW(AudioClip::FromWav(noRate), std::runtime_error);
}

TEST(AudioSource, WithNoDevicePlaysForAsLongAsItsPitchAndLoopSayEvenInAPause) {
    Clock clock;
    clock.timeScale = 0;
    // A hundred samples at 100 a second last one second, or half of that at double pitch. So after
    // 0.6 seconds only the high one is over, and after 1.2 the plain one is too.
    const auto oneSecond = std::make_shared<AudioClip>(AudioClip{std::vector<std::int16_t>(100), 100});
    AudioSource plain({oneSecond}), high({.clip = oneSecond, .pitch = 2}), looped({.clip = oneSecond, .loop = true});
    EXPECT_FALSE(looped.IsPlaying());
    for (AudioSource* source : {&plain, &high, &looped}) source->Play();

    clock.BeginFrame(0.6f);
    EXPECT_TRUE(plain.IsPlaying());
    EXPECT_FALSE(high.IsPlaying());

    clock.BeginFrame(0.6f);
    EXPECT_FALSE(plain.IsPlaying());
    EXPECT_TRUE(looped.IsPlaying());
    looped.Stop();
    EXPECT_FALSE(looped.IsPlaying());
}

}  // namespace
}  // namespace hexward
