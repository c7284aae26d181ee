/*
 * Synthesizes single notes from a fixed table of instruments. Named looks up a voice, and Play
 * sums its partials as decaying sine waves, then shapes the sum with a fade at each end.
 */
#include "Sound/Instrument.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace ContentTool {
namespace {

// A smooth step from 0 to 1 that is level at both ends: 0.25 gives 0.15625 and 0.5 gives 0.5. Only
// the upper end is clamped, so progress must not be negative.
double Ease(double progress) {
    const double t = std::min(progress, 1.0);
    return t * t * (3 - 2 * t);
}

} // namespace

const Instrument& Instrument::Named(std::string_view name) {
    // Built once, at the first call, so the returned references stay valid for the rest of the
    // run.
    static const Instrument INSTRUMENTS[] = {
        {"drop", 0.004, 0.12, {{1, 1, 0.045}, {2, 0.2, 0.02}}},
        {"marimba", 0.004, 0.45, {{1, 1, 0.16}, {4, 0.14, 0.035}, {2, 0.06, 0.08}}},
        {"bell", 0.005, 1.4, {{1, 1, 0.55}, {2, 0.2, 0.3}, {3, 0.05, 0.15}, {5.4, 0.02, 0.05}}},
        {"piano", 0.012, 1.2, {{1, 1, 1.3}, {2, 0.32, 0.7}, {3, 0.1, 0.4}, {4, 0.04, 0.22}}},
        // The second wave is slightly out of tune with the first, which makes the sound breathe.
        {"pad", 1.1, 1.6, {{1, 1, 30}, {1.003, 0.4, 30}, {2, 0.18, 20}, {3, 0.04, 10}}},
    };
    const auto found = std::ranges::find(INSTRUMENTS, name, &Instrument::name);
    if (found == std::end(INSTRUMENTS))
        throw std::runtime_error(fmt::format("there is no instrument \"{}\"", name));
    return *found;
}

Samples Instrument::Play(double frequency, double held) const {
    const double length = held + release;
    Samples samples(static_cast<std::size_t>(length * SAMPLE_RATE));
    for (const Partial& partial : partials) {
        const double angle = 2 * std::numbers::pi * frequency * partial.ratio / SAMPLE_RATE;
        // A wave at or above half the sample rate, 11025 Hz, would come out as a false lower tone.
        // The bell's 5.4 partial is dropped for a note of 2100 Hz, as it would lie at 11340 Hz.
        if (angle >= std::numbers::pi)
            continue;
        // A damped sine wave, each sample from the two before it.
        const double damping = std::exp(-1 / (partial.decay * SAMPLE_RATE));
        // Sample n is level * damping^n * sin(n * angle). The recurrence yields this from the
        // values for n = 0 and n = 1, with no sine to compute for each sample.
        const double feedback = 2 * damping * std::cos(angle);
        double now = 0;
        double next = partial.level * damping * std::sin(angle);
        for (float& sample : samples) {
            sample += static_cast<float>(now);
            now = std::exchange(next, feedback * next - damping * damping * now);
        }
    }
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / SAMPLE_RATE;
        // Both fades apply all the time, so a note held for less than its attack begins to fall
        // before it has fully risen.
        samples[i] *= static_cast<float>(Ease(time / attack) * Ease((length - time) / release));
    }
    return samples;
}

} // namespace ContentTool
