#include "Sound/Speech.h"

#include "Sound/Wave.h"

#include <fmt/format.h>

#include <cstdio>
#include <stdexcept>

namespace ContentTool {

Platform::Bytes SpeakNumber(int number) {
    // espeak-ng writes 16-bit samples at our own rate, after a header that does not know their count.
    constexpr int HEADER_WORDS = 22;
    constexpr float PEAK = 0.4f;

    // It looks for a sound server though it needs none, and a machine's first search changes the noise in its voice.
    const std::string command =
        fmt::format("PULSE_SERVER=unix:/dev/null espeak-ng -v en-us+f3 -s 145 -p 60 --stdout {}", number);
    std::FILE* pipe = popen(command.c_str(), "r");
    Samples samples;
    for (std::int16_t word; pipe && std::fread(&word, sizeof word, 1, pipe) == 1;)
        samples.push_back(word);
    if (!pipe || pclose(pipe) != 0 || samples.size() <= HEADER_WORDS)
        throw std::runtime_error("espeak-ng, which speaks the numbers, could not be run");
    samples.erase(samples.begin(), samples.begin() + HEADER_WORDS);
    return EncodeWave(samples, PEAK);
}

} // namespace ContentTool
