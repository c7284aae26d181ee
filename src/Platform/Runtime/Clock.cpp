/*
 * Keeps one installed clock, the system's until Install replaces it, and lets stopwatches read it
 * through Clock::Current, so a ManualClock drives them too. Both readings of a running stopwatch
 * must come from the same clock, as each clock counts from its own moment.
 */
#include "Platform/Runtime/Clock.h"

#include "Platform/Runtime/Global.h"

#include <chrono>
#include <ctime>
#include <optional>

namespace Platform {

namespace {

struct InstalledClock {
    std::shared_ptr<Clock> clock = std::make_shared<Clock>();
};

template <class SystemClock>
TimeSpan SinceEpochOf() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TICKS_PER_SECOND>>;
    return TimeSpan(std::chrono::duration_cast<Ticks>(SystemClock::now().time_since_epoch()).count());
}

} // namespace

Clock& Clock::Current() {
    return *Global<InstalledClock>().clock;
}

void Clock::Install(std::shared_ptr<Clock> clock) {
    Global<InstalledClock>().clock = std::move(clock);
}

TimeSpan Clock::Monotonic() const {
    return SinceEpochOf<std::chrono::steady_clock>();
}

DateTime Clock::UtcNow() const {
    return DateTime::UnixEpoch() + SinceEpochOf<std::chrono::system_clock>();
}

TimeSpan Clock::UtcOffset(DateTime utc) const {
    // Whole seconds are enough to look up the zone; tm_gmtoff is in seconds east of UTC and
    // includes daylight saving.
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::TICKS_PER_SECOND;
    std::tm local{};
    localtime_r(&seconds, &local);
    return TimeSpan(local.tm_gmtoff * TimeSpan::TICKS_PER_SECOND);
}

namespace {

/// A clock stops at either end of the calendar rather than fail everything that asks it the time.
DateTime Saturated(DateTime date, TimeSpan span, DateKind kind) {
    const std::optional<DateTime> moved = date.TryAdd(span);
    return DateTime(moved ? moved->Ticks() : span < TimeSpan() ? 0 : DateTime::MAX_TICKS, kind);
}

} // namespace

void ManualClock::Advance(TimeSpan span) {
    elapsed += span;
    now = Saturated(now, span, DateKind::Utc);
}

void ManualClock::SetLocalTime(DateTime local) {
    // The offset depends on the UTC time that is sought, so a first guess reads the local time as
    // UTC. Say the offset goes from +1 to +2 hours at 01:00 UTC: local 01:30 first gets +2 and the
    // guess 23:30, where the offset is +1, so the result is 00:30 UTC.
    now = Saturated(local, -UtcOffset(Saturated(local, -UtcOffset(local), DateKind::Utc)), DateKind::Utc);
}

void Stopwatch::Start() {
    // Starting a running stopwatch again must not lose the time since its first start.
    if (!startedAt)
        startedAt = Clock::Current().Monotonic();
}

void Stopwatch::Stop() {
    // Elapsed needs startedAt, so it is read before the reset.
    accumulated = Elapsed();
    startedAt.reset();
}

void Stopwatch::Restart() {
    Reset();
    Start();
}

TimeSpan Stopwatch::Elapsed() const {
    return startedAt ? accumulated + (Clock::Current().Monotonic() - *startedAt) : accumulated;
}

} // namespace Platform
