/*
 * Draws the cameras and then the overlay into a frame that is kept between calls. DrawFrame
 * records the size, viewpoints and atlas generation it used, and FrameChanged compares them with
 * the present ones, so a caller can skip drawing and copy the old frame to the window again.
 * Captures go to a target of their own and leave the kept frame and views alone.
 */
#include "Platform/Graphics/Gl/FrameRenderer.h"

#include "Platform/Graphics/GlyphAtlas.h"
#include "Platform/Runtime/Redraw.h"
#include "Platform/Runtime/Screen.h"

#include <GLES3/gl3.h>

namespace Platform {

namespace {

Vec2i FrameSize() {
    // GL cannot allocate a texture with a side of 0, so an empty screen still gets one pixel.
    return glm::max(Screen::Current().size, 1);
}

std::vector<Viewpoint> ScreenViewpoints() {
    std::vector<Viewpoint> viewpoints;
    for (const Camera* camera : Camera::OnScreen())
        viewpoints.push_back({camera->WorldRect(), camera->PixelRect(), camera->background, camera->filter});
    return viewpoints;
}

} // namespace

bool FrameRenderer::FrameChanged() const {
    return !frame || frame->Size() != FrameSize() || Global<Redraw>().requested || Global<DrawList>().HasChanges() ||
           atlasGeneration != GlyphAtlas::Generation() || viewpoints != ScreenViewpoints() ||
           RetainedOverlay::IsAnimated();
}

void FrameRenderer::DrawFrame() {
    if (!frame || frame->Size() != FrameSize())
        frame.emplace(FrameSize());
    // Cleared before drawing, so a request made during the drawing stays set for the next frame.
    Global<Redraw>().requested = false;
    atlasGeneration = GlyphAtlas::Generation();
    viewpoints = ScreenViewpoints();

    // Comes before Begin, which sets the painter's count to zero; hence these calls are returned
    // and added at the end.
    const int layerCalls = overlay.Prepare(painter, frame->Size());
    painter.Begin(*frame, viewpoints.empty() ? overlay.NeededSampling() : Sampling::Multiple);
    painter.Clear(viewpoints.empty() ? Color::White() : viewpoints.front().background.WithAlpha(1));
    DrawCameras();
    overlay.Draw(painter, frame->Area());
    painter.Resolve();
    drawCalls = layerCalls + painter.DrawCalls();
}

void FrameRenderer::DrawCameras() {
    DrawList& list = Global<DrawList>();
    // Taking the changes is done once, and every view is given the same list.
    const std::vector<int> changed = list.TakeChanges();
    views.resize(viewpoints.size());
    for (std::size_t i = 0; i < views.size(); ++i) {
        // DrawFrame has already cleared the whole frame to the first background. A later camera
        // clears only its own pixels, and none if its background is fully transparent.
        if (i > 0 && viewpoints[i].background.a > 0) {
            painter.Clip(viewpoints[i].pixels);
            painter.Clear(viewpoints[i].background.WithAlpha(1));
        }
        views[i].Update(viewpoints[i], list.Entries(), changed);
        views[i].Draw(painter, i + 1 < views.size() ? Sampling::Multiple : overlay.NeededSampling());
    }
}

void FrameRenderer::CopyToWindow(Vec2i windowSize) {
    constexpr GLuint WINDOW_FRAMEBUFFER = 0;
    if (!frame)
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, WINDOW_FRAMEBUFFER);
    (windowCopy ? *windowCopy : windowCopy.emplace()).Draw(*frame, windowSize);
}

// A fresh view works from a snapshot, so pending changes are not taken from the next frame. The
// background keeps its alpha here, unlike in DrawFrame.
Bitmap FrameRenderer::Capture(const Viewpoint& viewpoint) {
    RetainedView view;
    view.Update(viewpoint, Global<DrawList>().Snapshot(), {});

    const RenderTarget target(viewpoint.pixels.Size());
    painter.Begin(target, Sampling::Multiple);
    painter.Clear(viewpoint.background);
    view.Draw(painter, Sampling::Single);
    painter.Resolve();
    return target.Read();
}

void FrameRenderer::Finish() {
    glFinish();
}

} // namespace Platform
