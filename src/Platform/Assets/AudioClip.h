#pragma once

#include "Platform/Runtime/Asset.h"
#include "Platform/Runtime/DateTime.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Platform {

/// The format of a sound file. With Unknown the bytes decide.
enum class AudioType { Unknown, Wav };

/// A decoded sound: 16-bit samples, the channels interleaved.
class AudioClip : public Asset {
public:
    /// Throws std::invalid_argument unless there are one or two channels and the rate is a usable one.
    AudioClip(std::vector<std::int16_t> samples, int channels, int sampleRate);

    /// Reads a WAV file of 8-bit or 16-bit PCM; null for anything else.
    static std::shared_ptr<AudioClip> Decode(std::string_view bytes, AudioType type = AudioType::Unknown);

    [[nodiscard]] std::span<const std::int16_t> Samples() const { return samples; }
    [[nodiscard]] std::span<const std::int16_t> SamplesFrom(TimeSpan position) const;
    [[nodiscard]] int Channels() const { return channels; }
    [[nodiscard]] int SampleRate() const { return sampleRate; }
    [[nodiscard]] TimeSpan Length() const;

private:
    std::vector<std::int16_t> samples;
    int channels;
    int sampleRate;
};

} // namespace Platform
