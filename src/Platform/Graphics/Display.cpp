/*
 * Holds the host's context and a renderer made on first use, and forwards each drawing call to
 * that renderer. Calls that draw or read pixels go through Use(), which makes the context current
 * first; FrameChanged() and DrawCalls() only look at the renderer and work without a context.
 */
#include "Platform/Graphics/Display.h"

#include "Platform/Graphics/Gl/FrameRenderer.h"
#include "Platform/Runtime/Global.h"
#include "Platform/Runtime/Log.h"

#include <optional>
#include <stdexcept>

namespace Platform {

namespace {

struct AttachedDisplay {
    // The renderer is destroyed after this body, with the context current. The context is declared
    // first and so is released last.
    ~AttachedDisplay() {
        if (renderer)
            Guarded([this] { context->MakeCurrent(); });
    }

    /// Makes the context current, and the renderer if this is its first use.
    FrameRenderer& Use() {
        if (!context)
            throw std::runtime_error("Cannot draw: the host has attached no context");
        context->MakeCurrent();
        return renderer ? *renderer : renderer.emplace();
    }

    std::shared_ptr<GlContext> context;
    std::optional<FrameRenderer> renderer;
};

} // namespace

void Display::Attach(std::shared_ptr<GlContext> context) {
    Global<AttachedDisplay>().context = std::move(context);
}

bool Display::FrameChanged() {
    const auto& renderer = Global<AttachedDisplay>().renderer;
    // Before the first use there is no picture, which counts as changed; Screenshot() therefore
    // draws before it reads.
    return !renderer || renderer->FrameChanged();
}

void Display::Draw() {
    Global<AttachedDisplay>().Use().DrawFrame();
}

void Display::CopyToWindow(Vec2i windowSize) {
    Global<AttachedDisplay>().Use().CopyToWindow(windowSize);
}

Bitmap Display::Screenshot() {
    if (FrameChanged())
        Draw();
    return Global<AttachedDisplay>().Use().Frame()->Read();
}

Bitmap Display::Capture(const Viewpoint& viewpoint) {
    return Global<AttachedDisplay>().Use().Capture(viewpoint);
}

void Display::Finish() {
    Global<AttachedDisplay>().Use().Finish();
}

int Display::DrawCalls() {
    const auto& renderer = Global<AttachedDisplay>().renderer;
    return renderer ? renderer->DrawCalls() : 0;
}

} // namespace Platform
