/*
 * Encodes samples as a mono WAV file: it finds the loudest sample, drops the quiet tail, then
 * writes the header and the scaled data.
 */
#include "Sound/Wave.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ContentTool {

Platform::Bytes EncodeWave(const Samples& samples, float peak) {
    constexpr float INAUDIBLE = 0.002f;

    float loudest = 0;
    for (const float sample : samples)
        loudest = std::max(loudest, std::abs(sample));
    // Also catches an empty sound. Past this point the loudest sample is sure to stop the trimming
    // loop below, and the gain never divides by zero.
    if (loudest == 0)
        throw std::runtime_error("the sound is silent");
    std::size_t count = samples.size();
    while (std::abs(samples[count - 1]) < loudest * INAUDIBLE)
        --count;

    Platform::Bytes file;
    const auto tag = [&](std::string_view text) { file.insert(file.end(), text.begin(), text.end()); };
    // Writes the lowest byte first, as WAV requires. A negative sample keeps its two's complement
    // form in the low 16 bits.
    const auto number = [&](std::uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file.push_back(static_cast<std::uint8_t>(value >> 8 * i));
    };
    tag("RIFF");
    // The bytes after this field: 4 for "WAVE", 24 for the format chunk, 8 for the data chunk's
    // header, then the samples.
    number(36 + 2 * count, 4);
    tag("WAVEfmt ");
    number(16, 4); // The size of this chunk.
    number(1, 2);  // PCM.
    number(1, 2);  // Channels.
    number(SAMPLE_RATE, 4);
    number(2 * SAMPLE_RATE, 4); // Bytes a second.
    number(2, 2);               // Bytes a frame.
    number(16, 2);              // Bits a sample.
    tag("data");
    number(2 * count, 4);
    // With a peak of 0.3 and a loudest sample of 2, the gain is about 4915, so that sample is
    // stored as about 9830.
    const float gain = std::clamp(peak, 0.0f, 1.0f) * 32767 / loudest;
    for (std::size_t i = 0; i < count; ++i)
        number(static_cast<std::int16_t>(samples[i] * gain), 2);
    return file;
}

} // namespace ContentTool
