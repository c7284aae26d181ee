#pragma once

#include "Sound/Wave.h"

#include <string_view>

namespace ContentTool {

/// A voice made of a few sine waves that fade at their own rates. Times are in seconds.
struct Instrument {
    /// Throws std::runtime_error for an unknown name.
    static const Instrument& Named(std::string_view name);

    struct Partial {
        double ratio; ///< To the note's frequency.
        double level;
        double decay; ///< The time in which it falls to 1/e.
    };

    /// One note, which starts and ends in silence, so that it never clicks.
    [[nodiscard]] Samples Play(double frequency, double held) const;

    std::string_view name;
    double attack;
    double release; ///< How long it rings on after it was held.
    std::vector<Partial> partials;
};

} // namespace ContentTool
