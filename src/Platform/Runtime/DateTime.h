#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// A signed length of time in ticks of 100 ns. Arithmetic that overflows throws std::overflow_error.
class TimeSpan {
public:
    static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr std::int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
    static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}

    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    /// Reads "[-]d" or "[-][d.]hh:mm[:ss[.fffffff]]".
    static std::optional<TimeSpan> Parse(std::string_view text);

    [[nodiscard]] constexpr std::int64_t Ticks() const { return ticks; }
    [[nodiscard]] int Days() const { return int(ticks / TICKS_PER_DAY); }
    [[nodiscard]] int Hours() const { return int(ticks / TICKS_PER_HOUR % 24); }
    [[nodiscard]] int Minutes() const { return int(ticks / TICKS_PER_MINUTE % 60); }
    [[nodiscard]] int Seconds() const { return int(ticks / TICKS_PER_SECOND % 60); }
    [[nodiscard]] double TotalDays() const { return double(ticks) / TICKS_PER_DAY; }
    [[nodiscard]] double TotalHours() const { return double(ticks) / TICKS_PER_HOUR; }
    [[nodiscard]] double TotalMinutes() const { return double(ticks) / TICKS_PER_MINUTE; }
    [[nodiscard]] double TotalSeconds() const { return double(ticks) / TICKS_PER_SECOND; }
    [[nodiscard]] double TotalMilliseconds() const { return double(ticks) / TICKS_PER_MILLISECOND; }

    /// A pattern of d, h, m, s and f runs, such as "hh\:mm\:ss"; without one, the form that Parse() reads.
    [[nodiscard]] std::string ToString(std::string_view pattern = {}) const;

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const { return TimeSpan() - *this; }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks = 0;
};

enum class DateKind { Unspecified, Utc, Local };

/// What a wall clock reads, in ticks of 100 ns since the start of year 1; the default is the smallest date.
/// The kind is only a mark: comparison and arithmetic ignore it. Leaving years 1 to 9999 throws std::out_of_range.
class DateTime {
public:
    static constexpr std::int64_t MAX_TICKS = 3'652'059 * TimeSpan::TICKS_PER_DAY - 1;

    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateKind kind = DateKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateKind kind = DateKind::Unspecified);

    static DateTime Min() { return {}; }
    static DateTime Max() { return DateTime(MAX_TICKS); }
    static DateTime UnixEpoch(DateKind kind = DateKind::Utc) { return {1970, 1, 1, 0, 0, 0, kind}; }
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }
    static bool IsLeapYear(int year);

    /// Reads text that matches a pattern of yyyy, MM, MMM, dd, ddd, HH, mm, ss and literals exactly.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);

    [[nodiscard]] std::int64_t Ticks() const { return ticks; }
    [[nodiscard]] DateKind Kind() const { return kind; }
    [[nodiscard]] int Year() const;
    [[nodiscard]] int Month() const;
    [[nodiscard]] int Day() const;
    [[nodiscard]] int DayOfYear() const; ///< From 1.
    [[nodiscard]] int DayOfWeek() const; ///< Sunday is 0.
    [[nodiscard]] int Hour() const { return TimeOfDay().Hours(); }
    [[nodiscard]] int Minute() const { return TimeOfDay().Minutes(); }
    [[nodiscard]] int Second() const { return TimeOfDay().Seconds(); }
    [[nodiscard]] TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TICKS_PER_DAY); }
    [[nodiscard]] DateTime Date() const { return *this - TimeOfDay(); }

    [[nodiscard]] DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    [[nodiscard]] DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    /// None where operator+ would throw.
    [[nodiscard]] std::optional<DateTime> TryAdd(TimeSpan span) const;

    /// A date of unspecified kind counts as UTC for the first and as local for the second.
    [[nodiscard]] DateTime ToLocal() const;
    [[nodiscard]] DateTime ToUtc() const;

    /// A pattern of y, M, d, H, h, m, s and f runs, with English names; without one, "MM/dd/yyyy HH:mm:ss".
    [[nodiscard]] std::string ToString(std::string_view pattern = {}) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    bool operator==(DateTime other) const { return ticks == other.ticks; }
    auto operator<=>(DateTime other) const { return ticks <=> other.ticks; }

private:
    std::int64_t ticks = 0;
    DateKind kind = DateKind::Unspecified;
};

} // namespace Platform
