/*
 * Walks the singleton's table of stopwatches, to reset them or to pass each to the private
 * Report() overload.
 */
#include "Foundation/Utility/Logs/PerformanceLogger.h"

namespace Utility::Logs {

void PerformanceLogger::ResetAll() {
    for (auto& [alias, stopwatch] : Instance().stopwatches)
        stopwatch.Reset();
}

void PerformanceLogger::Report() {
    for (const auto& [alias, stopwatch] : Instance().stopwatches)
        Report(alias, stopwatch);
}

} // namespace Utility::Logs
