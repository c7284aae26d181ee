/*
 * Holds the game's time in one process-wide record, which BeginFrame() advances and the getters
 * only read, so all code between two such calls sees the same times.
 */
#include "Platform/Runtime/Time.h"

#include "Platform/Runtime/Clock.h"
#include "Platform/Runtime/Global.h"

#include <algorithm>

namespace Platform {

namespace {

struct FrameTime {
    std::optional<TimeSpan> lastReading;
    std::int64_t frames = 0;
    float scale = 1;
    double delta = 0;
    double unscaledDelta = 0;
    double total = 0;
    double unscaledTotal = 0;
};

} // namespace

float Time::Delta() {
    return float(Global<FrameTime>().delta);
}

float Time::UnscaledDelta() {
    return float(Global<FrameTime>().unscaledDelta);
}

double Time::SinceStart() {
    return Global<FrameTime>().total;
}

double Time::UnscaledSinceStart() {
    return Global<FrameTime>().unscaledTotal;
}

std::int64_t Time::FrameCount() {
    return Global<FrameTime>().frames;
}

float Time::Scale() {
    return Global<FrameTime>().scale;
}

void Time::SetScale(float scale) {
    // Counts from the next BeginFrame(); the current delta stays as it is.
    Global<FrameTime>().scale = scale;
}

void Time::BeginFrame() {
    constexpr double LONGEST_FRAME = 1.0 / 3;
    FrameTime& time = Global<FrameTime>();
    const TimeSpan now = Clock::Current().Monotonic();
    // Without an earlier reading, a nominal frame is assumed. A gap of 2 s counts as 1/3 s, and at
    // scale 0.5 adds 1/6 s to the scaled total. The excess is dropped, so even the unscaled total
    // can lag behind the clock.
    time.unscaledDelta =
        time.lastReading ? std::min((now - *time.lastReading).TotalSeconds(), LONGEST_FRAME) : 1.0 / FRAMES_PER_SECOND;
    time.delta = time.unscaledDelta * time.scale;
    time.unscaledTotal += time.unscaledDelta;
    time.total += time.delta;
    time.lastReading = now;
    ++time.frames;
}

} // namespace Platform
