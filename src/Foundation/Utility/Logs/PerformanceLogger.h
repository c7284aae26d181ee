#pragma once

#include "Foundation/Utility/AbstractSingleton.h"
#include "Platform/Runtime/Clock.h"

#include <map>
#include <string>
#include <string_view>

namespace Utility::Logs {

/// Names the costly blocks of the game: `const auto sample = PerformanceLogger::Sample("Load");`.
/// Sampling is switched off, so nothing is timed and nothing is written.
class PerformanceLogger : public AbstractSingleton<PerformanceLogger> {
public:
    static constexpr std::string_view PERFORMANCE_SAMPLES_ENABLED_SYMBOL = "PERFORMANCE_SAMPLES_ENABLED";

    /// Spans a block, from Sample() to the end of its scope.
    struct [[maybe_unused]] PerformanceTimerSample {};

    [[nodiscard]] static PerformanceTimerSample Sample(std::string_view /*alias*/) { return {}; }
    static void ResetAll();
    static void Report();

    /// The stopwatch with that alias, made if there is none.
    Platform::Stopwatch& Get(const std::string& alias) { return stopwatches[alias]; }

private:
    static void Report(std::string_view /*alias*/, const Platform::Stopwatch& /*stopwatch*/) {}

    std::map<std::string, Platform::Stopwatch> stopwatches;
};

} // namespace Utility::Logs
