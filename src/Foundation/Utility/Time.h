#pragma once

#include "Platform/Runtime/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Utility {

/// Unix time, counted from the start of 1970. A date outside the years 1 to 9999 throws std::out_of_range.
struct Time {
    /// In whole seconds.
    static std::int64_t UnixTimeNow();

    static Platform::DateTime ParseUnixTime(std::int64_t secs);
    /// The same clock reading, marked as local: no time zone is applied.
    static Platform::DateTime ParseLocalUnixTime(std::int64_t secs);
    static Platform::DateTime ParseUnixTimeMillis(double millis);
    /// None where ParseUnixTimeMillis() would throw.
    static std::optional<Platform::DateTime> TryParseUnixTimeMillis(double millis);

    /// Rounded up: "2 days" from one day on, and "5 hours" below that.
    static std::string TimeSpanToString(Platform::TimeSpan span);
};

} // namespace Utility
