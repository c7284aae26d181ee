#pragma once

#include <cstdint>

namespace Platform {

/// Frame time, in seconds. It stands still within a frame, and a frame counts as a third of a second at most.
struct FrameTime {
    /// Many fades count frames, so the hosts step at this rate whatever the display's.
    static constexpr int FRAMES_PER_SECOND = 60;

    static float Delta();
    static float UnscaledDelta();
    static double SinceStart();
    static double UnscaledSinceStart();
    static std::int64_t FrameCount();

    static float Scale();
    static void SetScale(float scale);

    /// For the engine: reads the clock.
    static void BeginFrame();
};

} // namespace Platform
