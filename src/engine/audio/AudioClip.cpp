/*
 * Turns the bytes of a WAV file into samples, checking as it goes. `FromWav` reads the format
 * chunk and refuses unsuitable audio before it touches the samples. `Parse` loads through the
 * resource cache and reports a failure against the asset that named the sound.
 */
#include "engine/audio/AudioClip.h"

#include "engine/data/Resources.h"

#include <stdexcept>

namespace hexward {
namespace {

constexpr std::size_t kFileHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::uint32_t kMaxSampleRate = 192000;

// Adds bytes from the last to the first, so 44 ac 00 00 gives 0xac44, or 44100. `size` must be at
// most 4 to fit the result.
std::uint32_t LittleEndian(std::string_view bytes, std::size_t offset, std::size_t size) {
    if (offset + size > bytes.size()) throw std::runtime_error("the file is cut short");
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

// The loop has no end condition: when no chunk matches, the walk runs off the end and
// `LittleEndian` throws. Reading the size first also proves that `body` is within the file, so the
// subtraction below cannot wrap.
std::string_view FindChunk(std::string_view file, std::string_view id) {
    for (std::size_t start = kFileHeaderSize;;) {
        const std::size_t size = LittleEndian(file, start + id.size(), 4);
        const std::size_t body = start + kChunkHeaderSize;
        if (size > file.size() - body) throw std::runtime_error("the file is cut short");
        if (file.substr(start, id.size()) == id) return file.substr(body, size);
        start = body + size + size % 2;  // chunks are padded to an even length
    }
}

}  // namespace

AudioClip AudioClip::FromWav(std::string_view bytes) {
    if (!bytes.starts_with("RIFF")) throw std::runtime_error("not a WAV file");

    const std::string_view format = FindChunk(bytes, "fmt ");
    const bool uncompressed = LittleEndian(format, 0, 2) == 1;
    const std::uint32_t channels = LittleEndian(format, 2, 2);
    const std::uint32_t sampleRate = LittleEndian(format, 4, 4);
    const std::uint32_t bits = LittleEndian(format, 14, 2);
    if (!uncompressed || channels != 1 || bits != 16) throw std::runtime_error("the samples are not 16-bit mono");
    // `Seconds` divides by the rate, so zero must not get through.
    if (sampleRate == 0 || sampleRate > kMaxSampleRate) throw std::runtime_error("the sample rate is out of range");

    const std::string_view data = FindChunk(bytes, "data");
    // An odd last byte is dropped: 7 bytes make 3 samples.
    AudioClip clip{std::vector<std::int16_t>(data.size() / 2), static_cast<int>(sampleRate)};
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        clip.samples[i] = static_cast<std::int16_t>(LittleEndian(data, 2 * i, 2));
    }
    return clip;
}

void Parse(const Data& data, std::shared_ptr<const AudioClip>& clip) {
    const std::string path = ResourcePathOf(data, ".wav");
    clip = Resources::Get().Cached<AudioClip>(path, [&] {
        try {
            return std::make_shared<AudioClip>(AudioClip::FromWav(Resources::Get().ReadFile(path, ".wav")));
        } catch (const std::runtime_error& problem) {
            data.Fail(path + ".wav: " + problem.what());
        }
    });
}

}  // namespace hexward
