#pragma once

#include "Platform/Graphics/Gl/GlObject.h"
#include "Platform/Graphics/Gl/RenderTarget.h"

namespace Platform {

/// Puts a frame on the window, pixel for pixel, with a program of its own. The window's pixels are not laid out as a
/// frame's, and a blit between the two would have a software driver compile a program of its own for it, which costs
/// more than the rest of the first frame together; this one it keeps compiled from one start to the next.
class WindowCopy {
public:
    WindowCopy();

    /// Into the framebuffer that is bound, which is `boundSize` large: the frame's resolved pixels in its middle, and
    /// a dark ground where they do not reach.
    void Draw(const RenderTarget& frame, Vec2i boundSize) const;

private:
    GlObject program;
    GlObject vertexArray;
    int offsetUniform;
};

} // namespace Platform
