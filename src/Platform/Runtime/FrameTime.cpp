/*
 * Keeps two running times, one scaled and one not, that BeginFrame() advances from the monotonic
 * clock; the getters only read what it stored. The readings are a Global, so after TearDown() they
 * start again from zero, at scale 1.
 */
#include "Platform/Runtime/FrameTime.h"

#include "Platform/Runtime/Clock.h"
#include "Platform/Runtime/Global.h"

#include <algorithm>

namespace Platform {

namespace {

struct FrameReadings {
    std::optional<TimeSpan> lastReading;
    std::int64_t frames = 0;
    float scale = 1;
    double delta = 0;
    double unscaledDelta = 0;
    double total = 0;
    double unscaledTotal = 0;
};

} // namespace

float FrameTime::Delta() {
    return float(Global<FrameReadings>().delta);
}

float FrameTime::UnscaledDelta() {
    return float(Global<FrameReadings>().unscaledDelta);
}

double FrameTime::SinceStart() {
    return Global<FrameReadings>().total;
}

double FrameTime::UnscaledSinceStart() {
    return Global<FrameReadings>().unscaledTotal;
}

std::int64_t FrameTime::FrameCount() {
    return Global<FrameReadings>().frames;
}

float FrameTime::Scale() {
    return Global<FrameReadings>().scale;
}

void FrameTime::SetScale(float scale) {
    Global<FrameReadings>().scale = scale;
}

void FrameTime::BeginFrame() {
    constexpr double LONGEST_FRAME = 1.0 / 3;
    FrameReadings& time = Global<FrameReadings>();
    const TimeSpan now = Clock::Current().Monotonic();
    // The first frame has no earlier reading and counts as 1/60 s. After a pause of 2 s the step
    // is 1/3 s, so at scale 0.5 delta is 1/6 s.
    time.unscaledDelta =
        time.lastReading ? std::min((now - *time.lastReading).TotalSeconds(), LONGEST_FRAME) : 1.0 / FRAMES_PER_SECOND;
    time.delta = time.unscaledDelta * time.scale;
    time.unscaledTotal += time.unscaledDelta;
    time.total += time.delta;
    time.lastReading = now;
    ++time.frames;
}

} // namespace Platform
