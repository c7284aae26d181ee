#pragma once

#include "Platform/Runtime/DateTime.h"
#include "Platform/Runtime/FrameTime.h"

#include <utility>

namespace Challenges {

/// Time left that runs down with the frames, on past zero. One that was never set stands still.
class Countdown {
public:
    [[nodiscard]] Platform::TimeSpan TimeToFinish() const { return timeToFinish; }

    void Set(Platform::TimeSpan time) {
        timeToFinish = time;
        skipUpdateAfterTimeSet = true; // That frame's time was spent before the span was measured.
    }

    /// Once a frame. Returns whether the seconds have changed.
    bool Advance() {
        using Platform::TimeSpan;
        if (timeToFinish == TimeSpan() || std::exchange(skipUpdateAfterTimeSet, false))
            return false;
        const int before = timeToFinish.Seconds();
        timeToFinish =
            timeToFinish -
            TimeSpan(std::int64_t(double(Platform::FrameTime::UnscaledDelta()) * TimeSpan::TICKS_PER_SECOND));
        return timeToFinish.Seconds() != before;
    }

private:
    Platform::TimeSpan timeToFinish;
    bool skipUpdateAfterTimeSet = false;
};

} // namespace Challenges
