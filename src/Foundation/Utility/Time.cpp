/*
 * Converts between Unix time and dates, and words a time span for display. The two parsers of
 * whole seconds share a range-checked helper and differ in the kind of date; the throwing parser
 * of milliseconds wraps the one that returns an optional.
 */
#include "Foundation/Utility/Time.h"

#include "Platform/Runtime/Format.h"
#include "Platform/Runtime/Math.h"

#include <cmath>
#include <stdexcept>

namespace Utility {
namespace {

using Platform::DateKind;
using Platform::DateTime;
using Platform::TimeSpan;

/// No date lies further from another, and so many seconds still fit into ticks.
constexpr std::int64_t LONGEST_SECONDS = DateTime::MAX_TICKS / TimeSpan::TICKS_PER_SECOND;

DateTime SecondsAfterEpoch(std::int64_t secs, DateKind kind) {
    // Checked before the multiplication below, which could overflow 64 bits.
    if (secs < -LONGEST_SECONDS || secs > LONGEST_SECONDS)
        throw std::out_of_range(Platform::Format("Unix time {0} is not a date", secs));
    return DateTime::UnixEpoch(kind) + TimeSpan(secs * TimeSpan::TICKS_PER_SECOND);
}

} // namespace

std::int64_t Time::UnixTimeNow() {
    return (DateTime::UtcNow() - DateTime::UnixEpoch()).Ticks() / TimeSpan::TICKS_PER_SECOND;
}

DateTime Time::ParseUnixTime(std::int64_t secs) {
    return SecondsAfterEpoch(secs, DateKind::Utc);
}

DateTime Time::ParseLocalUnixTime(std::int64_t secs) {
    return SecondsAfterEpoch(secs, DateKind::Local);
}

DateTime Time::ParseUnixTimeMillis(double millis) {
    if (const std::optional<DateTime> date = TryParseUnixTimeMillis(millis))
        return *date;
    throw std::out_of_range(Platform::Format("Unix time {0} ms is not a date", millis));
}

std::optional<DateTime> Time::TryParseUnixTimeMillis(double millis) {
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused too.
    if (!(std::abs(millis) / 1000 <= double(LONGEST_SECONDS)))
        return std::nullopt;
    return DateTime::UnixEpoch().TryAdd(TimeSpan::FromMilliseconds(millis));
}

std::string Time::TimeSpanToString(TimeSpan span) {
    const bool inDays = span.Days() > 0;
    // 25 hours give "2 days" and exactly 24 hours "1 day", while 90 minutes give "2 hours".
    const int count = Platform::CeilToInt(float(inDays ? span.TotalDays() : span.TotalHours()));
    return Platform::Format(inDays ? "{0} day{1}" : "{0} hour{1}", count, count >= 2 ? "s" : "");
}

} // namespace Utility
