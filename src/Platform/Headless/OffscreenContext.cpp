/*
 * Provides an OpenGL ES 3 context without a window or surface. MakeCurrent() creates the context
 * on first use and then binds it; a failed step ends in an exception that names the step and EGL's
 * error code.
 */
#include "Platform/Headless/OffscreenContext.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

#include <stdexcept>

namespace Platform {

namespace {

void RequireEgl(bool succeeded, const char* step) {
    if (!succeeded)
        throw std::runtime_error(fmt::format("Cannot draw off screen: {} failed with 0x{:x}", step, eglGetError()));
}

} // namespace

OffscreenContext::~OffscreenContext() {
    if (!context)
        return;
    // The display is the process's, and stays: starting the driver again is slow.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    // Unbound first, because EGL puts off destroying a context for as long as it is current.
    eglDestroyContext(display, context);
}

void OffscreenContext::MakeCurrent() {
    if (!context)
        Create();
    // Binding is skipped when this context is already current on the calling thread.
    if (eglGetCurrentContext() != context)
        RequireEgl(eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context), "eglMakeCurrent");
}

void OffscreenContext::Create() {
    display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    RequireEgl(eglInitialize(display, nullptr, nullptr), "eglInitialize");
    RequireEgl(eglBindAPI(EGL_OPENGL_ES_API), "eglBindAPI");
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    RequireEgl(context != EGL_NO_CONTEXT, "eglCreateContext");
}

} // namespace Platform
