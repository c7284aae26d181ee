/*
 * Keeps time spans and dates as signed 64-bit tick counts, and works out calendar fields from the
 * count at each call. The span factories share one scaling helper, and both DateTime constructors
 * check their range. Arithmetic that leaves the range throws, while the conversions between UTC
 * and local time clamp to it. The current time and the UTC offset come from the current Clock.
 */
#include "Platform/Runtime/DateTime.h"

#include "Platform/Runtime/Clock.h"
#include "Platform/Runtime/Math.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

namespace Platform {

namespace {

constexpr std::chrono::sys_days FIRST_DAY = std::chrono::year(1) / 1 / 1;

[[noreturn]] void ThrowSpanOverflow() {
    throw std::overflow_error("The time span is too long.");
}

[[noreturn]] void ThrowDateOutOfRange() {
    throw std::out_of_range("The date is not a day of the years 1 to 9999.");
}

TimeSpan ScaledSpan(double count, std::int64_t ticksPerUnit) {
    // Whole units and the fraction apart: a double cannot hold the ticks of a long span exactly.
    const double whole = std::trunc(count);
    // The test is negated so that NaN, which fails every comparison, throws too. For days the
    // limit is 10,675,199; staying below it leaves one whole unit of room for the rounded
    // fraction.
    if (!(std::abs(whole) < double(INT64_MAX / ticksPerUnit)))
        ThrowSpanOverflow();
    // 1.5 seconds become 1 * 10,000,000 + 5,000,000 ticks. For a negative count both parts are
    // negative, so they still add up.
    return TimeSpan(std::int64_t(whole) * ticksPerUnit + std::llround((count - whole) * double(ticksPerUnit)));
}

std::chrono::year_month_day CalendarDay(std::int64_t ticks) {
    // The division drops the time of day. It finds the right day only because a DateTime's ticks
    // are not negative.
    return FIRST_DAY + std::chrono::days(ticks / TimeSpan::TICKS_PER_DAY);
}

DateTime Shifted(DateTime date, TimeSpan offset, DateKind kind) {
    return DateTime(Clamp(date.Ticks() + offset.Ticks(), 0, DateTime::MAX_TICKS), kind);
}

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return ScaledSpan(milliseconds, TICKS_PER_MILLISECOND);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return ScaledSpan(seconds, TICKS_PER_SECOND);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return ScaledSpan(minutes, TICKS_PER_MINUTE);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return ScaledSpan(hours, TICKS_PER_HOUR);
}

TimeSpan TimeSpan::FromDays(double days) {
    return ScaledSpan(days, TICKS_PER_DAY);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    TimeSpan sum;
    if (__builtin_add_overflow(ticks, other.ticks, &sum.ticks))
        ThrowSpanOverflow();
    return sum;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    TimeSpan difference;
    // Unary minus comes through here as zero minus the span, so negating the smallest 64-bit count
    // throws instead of wrapping.
    if (__builtin_sub_overflow(ticks, other.ticks, &difference.ticks))
        ThrowSpanOverflow();
    return difference;
}

DateTime::DateTime(std::int64_t ticks, DateKind kind) : ticks(ticks), kind(kind) {
    if (ticks < 0 || ticks > MAX_TICKS)
        ThrowDateOutOfRange();
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateKind kind) : kind(kind) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // This comes before the chrono types, which hold only small months and days faithfully and
    // could turn a large argument into a valid one.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59))
        ThrowDateOutOfRange();
    const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
    // Day 31 passes the ranges above in any month; this rejects days such as 30 February.
    if (!date.ok())
        ThrowDateOutOfRange();
    // 01:00:00 on 2 January of year 1 gives 1 * 864,000,000,000 + 3600 * 10,000,000 =
    // 900,000,000,000 ticks.
    ticks = (std::chrono::sys_days(date) - FIRST_DAY).count() * TimeSpan::TICKS_PER_DAY +
            ((hour * 60 + minute) * 60 + second) * TimeSpan::TICKS_PER_SECOND;
}

DateTime DateTime::Now() {
    return UtcNow().ToLocal();
}

DateTime DateTime::UtcNow() {
    return Clock::Current().UtcNow();
}

bool DateTime::IsLeapYear(int year) {
    return std::chrono::year(year).is_leap();
}

int DateTime::Year() const {
    return int(CalendarDay(ticks).year());
}

int DateTime::Month() const {
    return int(unsigned(CalendarDay(ticks).month()));
}

int DateTime::Day() const {
    return int(unsigned(CalendarDay(ticks).day()));
}

int DateTime::DayOfYear() const {
    // Days() drops the time of day: noon on 1 February is 31.5 days after the new year, which
    // gives 31 + 1 = 32.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

int DateTime::DayOfWeek() const {
    return int(std::chrono::weekday(CalendarDay(ticks)).c_encoding());
}

std::optional<DateTime> DateTime::TryAdd(TimeSpan span) const {
    // Compares with the room left on either side, because adding first could overflow. With ticks
    // within 0 to MAX_TICKS, neither bound can.
    if (span.Ticks() < -ticks || span.Ticks() > MAX_TICKS - ticks)
        return std::nullopt;
    return DateTime(ticks + span.Ticks(), kind);
}

DateTime DateTime::operator+(TimeSpan span) const {
    const std::optional<DateTime> sum = TryAdd(span);
    if (!sum)
        ThrowDateOutOfRange();
    return *sum;
}

DateTime DateTime::ToLocal() const {
    return kind == DateKind::Local ? *this : Shifted(*this, Clock::Current().UtcOffset(*this), DateKind::Local);
}

DateTime DateTime::ToUtc() const {
    if (kind == DateKind::Utc)
        return *this;
    // The offset belongs to the moment that is being looked for; a first guess at that moment is near enough.
    const Clock& clock = Clock::Current();
    // With a constant offset of two hours, 12:00 local gives the guess 10:00 UTC, and the second
    // lookup confirms it. The lookups differ only if the offset changes between the two moments.
    const DateTime guess = Shifted(*this, -clock.UtcOffset(*this), DateKind::Utc);
    return Shifted(*this, -clock.UtcOffset(guess), DateKind::Utc);
}

} // namespace Platform
