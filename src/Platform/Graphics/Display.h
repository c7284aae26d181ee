#pragma once

#include "Platform/Assets/Bitmap.h"
#include "Platform/Graphics/GlContext.h"
#include "Platform/Runtime/Math.h"

#include <memory>

namespace Platform {

struct Viewpoint;

/// How a host draws frames: the cameras and then the overlay, at the size of the Screen, with smooth edges.
struct Display {
    /// Call it once the Engine exists. The context is kept until the engine ends.
    static void Attach(std::shared_ptr<GlContext> context);

    /// Whether Draw() would give another picture than last time.
    static bool FrameChanged();
    /// Draws the frame off screen.
    static void Draw();
    /// Copies the frame last drawn to the middle of the context's window; the host then swaps.
    static void CopyToWindow(Vec2i windowSize);
    /// Draws the frame if it changed, and reads it back.
    static Bitmap Screenshot();
    /// Draws the world alone on pixels of its own, which start at (0, 0); see Camera::Capture().
    static Bitmap Capture(const Viewpoint& viewpoint);
    /// Waits until the device has done all that was asked of it; for timing.
    static void Finish();

    /// Of the frame last drawn.
    static int DrawCalls();
};

} // namespace Platform
