/*
 * Holds back a write until 900 ms after the first request, or until a checkpoint flushes it.
 */
#include "Platform/Runtime/CoalescedWrite.h"

#include "Platform/Runtime/Clock.h"
#include "Platform/Runtime/Frame.h"

namespace Platform {

CoalescedWrite::CoalescedWrite(Callback<> write) : write(std::move(write)) {
    Phases().Poll.Add(this, &CoalescedWrite::Poll);
    Phases().Checkpoint.Add(this, &CoalescedWrite::Flush);
}

void CoalescedWrite::Request() {
    constexpr TimeSpan DELAY(900 * TimeSpan::TICKS_PER_MILLISECOND);
    // Later requests do not move the deadline, so a steady stream of them cannot put off the write
    // forever.
    if (!due)
        due = Clock::Current().Monotonic() + DELAY;
}

void CoalescedWrite::Flush() {
    // The deadline is cleared before the write, so a request made during it schedules another.
    if (std::exchange(due, std::nullopt))
        write();
}

void CoalescedWrite::Poll() {
    if (due && Clock::Current().Monotonic() >= *due)
        Flush();
}

} // namespace Platform
