#pragma once

#include "Platform/Runtime/DateTime.h"

#include <memory>
#include <optional>

namespace Platform {

/// The one source of frame time, stopwatches and dates. As it stands it reads the system's clocks.
class Clock {
public:
    virtual ~Clock() = default;

    static Clock& Current();
    static void Install(std::shared_ptr<Clock> clock);

    /// Time since an arbitrary moment. It never goes back.
    [[nodiscard]] virtual TimeSpan Monotonic() const;
    [[nodiscard]] virtual DateTime UtcNow() const;
    /// Local time minus UTC at that moment.
    [[nodiscard]] virtual TimeSpan UtcOffset(DateTime utc) const;
};

/// A clock that moves only when it is told to. It starts at the system's date.
class ManualClock : public Clock {
public:
    void Advance(TimeSpan span);
    /// Sets the date without moving the monotonic time, as the owner of a phone can.
    void SetLocalTime(DateTime local);
    /// Replaces the system's time zone.
    void SetUtcOffset(TimeSpan value) { offset = value; }

    [[nodiscard]] TimeSpan Monotonic() const override { return elapsed; }
    [[nodiscard]] DateTime UtcNow() const override { return now; }
    [[nodiscard]] TimeSpan UtcOffset(DateTime utc) const override { return offset ? *offset : Clock::UtcOffset(utc); }

private:
    TimeSpan elapsed;
    DateTime now = Clock::UtcNow();
    std::optional<TimeSpan> offset;
};

/// Measures the clock's time, also within a frame.
class Stopwatch {
public:
    void Start();
    void Stop();
    void Reset() { *this = {}; }
    void Restart();

    [[nodiscard]] bool IsRunning() const { return startedAt.has_value(); }
    [[nodiscard]] TimeSpan Elapsed() const;
    [[nodiscard]] std::int64_t ElapsedMilliseconds() const {
        return Elapsed().Ticks() / TimeSpan::TICKS_PER_MILLISECOND;
    }

private:
    TimeSpan accumulated;
    std::optional<TimeSpan> startedAt;
};

} // namespace Platform
