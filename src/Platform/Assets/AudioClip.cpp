/*
 * Decodes WAV bytes into interleaved 16-bit samples and finds places in them by time. Decode looks
 * up the format and data chunks, checks the format, and only then sizes and fills the samples.
 * Later arithmetic divides by the channel count and the rate, which the constructor has checked.
 */
#include "Platform/Assets/AudioClip.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <stdexcept>

namespace Platform {

namespace {

// The rate is 64 bits wide so that a large unsigned one from a file is refused, not turned
// negative.
bool IsPlayable(int channels, std::int64_t sampleRate) {
    return (channels == 1 || channels == 2) && sampleRate >= 4'000 && sampleRate <= 192'000;
}

// Goes from the last byte to the first, so the bytes 44 AC give 0xAC44, or 44100.
std::uint32_t LittleEndianAt(std::string_view bytes, std::size_t offset, int size) {
    std::uint32_t value = 0;
    while (size-- > 0)
        value = value << 8 | static_cast<unsigned char>(bytes[offset + size]);
    return value;
}

/// The content of a chunk of a RIFF file; none if it is missing or cut short.
std::optional<std::string_view> FindChunk(std::string_view file, std::string_view name) {
    // The first chunk follows the 12 bytes of the file header; each has an 8-byte header of name
    // and size.
    for (std::size_t offset = 12; offset + 8 <= file.size();) {
        const std::size_t size = LittleEndianAt(file, offset + 4, 4);
        if (size > file.size() - offset - 8)
            break;
        if (file.substr(offset, 4) == name)
            return file.substr(offset + 8, size);
        // Chunks are padded to an even length: one of 5 bytes takes 8 + 5 + 1 = 14.
        offset += 8 + size + size % 2;
    }
    return std::nullopt;
}

} // namespace

AudioClip::AudioClip(std::vector<std::int16_t> samples, int channels, int sampleRate)
    : samples(std::move(samples)), channels(channels), sampleRate(sampleRate) {
    if (!IsPlayable(channels, sampleRate))
        throw std::invalid_argument("An audio clip has an unusable channel count or sample rate");
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string_view bytes, AudioType /*type*/) {
    if (bytes.size() < 12 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE")
        return nullptr;
    const auto format = FindChunk(bytes, "fmt ");
    const auto data = FindChunk(bytes, "data");
    if (!format || format->size() < 16 || !data)
        return nullptr;

    const bool isPcm = LittleEndianAt(*format, 0, 2) == 1;
    const int channels = int(LittleEndianAt(*format, 2, 2));
    const std::uint32_t sampleRate = LittleEndianAt(*format, 4, 4);
    const std::uint32_t bits = LittleEndianAt(*format, 14, 2);
    if (!isPcm || !IsPlayable(channels, sampleRate) || (bits != 8 && bits != 16))
        return nullptr;

    // Drops an incomplete last frame: 11 bytes of 16-bit stereo hold 5 samples, of which 4 are
    // kept.
    std::vector<std::int16_t> samples(data->size() / (bits / 8) / channels * channels);
    if (bits == 16) {
        static_assert(std::endian::native == std::endian::little);
        std::copy_n(data->data(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
    } else {
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = std::int16_t((static_cast<unsigned char>((*data)[i]) - 128) * 256);
    }
    return std::make_shared<AudioClip>(std::move(samples), channels, int(sampleRate));
}

std::span<const std::int16_t> AudioClip::SamplesFrom(TimeSpan position) const {
    const std::int64_t ticks = std::clamp(position, TimeSpan(), Length()).Ticks();
    // Rounds to a whole frame before multiplying by the channels, so the span starts with the
    // first channel. Half a second of stereo at 8000 Hz gives frame 4000, index 8000.
    return Samples().subspan(ticks * sampleRate / TimeSpan::TICKS_PER_SECOND * channels);
}

TimeSpan AudioClip::Length() const {
    return TimeSpan(std::int64_t(samples.size()) / channels * TimeSpan::TICKS_PER_SECOND / sampleRate);
}

} // namespace Platform
