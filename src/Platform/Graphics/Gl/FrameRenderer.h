#pragma once

#include "Platform/Graphics/Gl/Painter.h"
#include "Platform/Graphics/Gl/RenderTarget.h"
#include "Platform/Graphics/Gl/RetainedOverlay.h"
#include "Platform/Graphics/Gl/RetainedView.h"
#include "Platform/Graphics/Gl/WindowCopy.h"

#include <optional>
#include <vector>

namespace Platform {

/// All that is kept on the device from frame to frame. The context must be current from its making to its end.
class FrameRenderer {
public:
    [[nodiscard]] bool FrameChanged() const;
    void DrawFrame();
    /// None before the first frame.
    [[nodiscard]] const std::optional<RenderTarget>& Frame() const { return frame; }
    [[nodiscard]] int DrawCalls() const { return drawCalls; }
    /// Puts the frame last drawn, if any, in the middle of the window's framebuffer.
    void CopyToWindow(Vec2i windowSize);

    /// The viewpoint's pixels start at (0, 0) and give the size.
    Bitmap Capture(const Viewpoint& viewpoint);
    static void Finish();

private:
    void DrawCameras();

    Painter painter;
    std::optional<RenderTarget> frame;
    std::vector<Viewpoint> viewpoints;
    std::vector<RetainedView> views;
    RetainedOverlay overlay;
    std::optional<WindowCopy> windowCopy; ///< Made at the first copy: a context without a window needs none.
    int atlasGeneration = 0;
    int drawCalls = 0;
};

} // namespace Platform
