/*
 * Turns clears, indexed draws and framebuffer blits into no-ops for as long as a scope lasts. The
 * constructor and destructor flip one shared flag, and each wrapper reads it on every call to
 * decide whether to pass the call on.
 */
#include "WithoutRasterising.h"

#include "Platform/Runtime/Global.h"

#include <GLES3/gl3.h>

namespace Benchmarks {

namespace {

// Starts on, so calls go through until the first scope begins.
struct Rasterising {
    bool on = true;
};

bool& IsRasterising() {
    return Platform::Global<Rasterising>().on;
}

} // namespace

WithoutRasterising::WithoutRasterising() {
    IsRasterising() = false;
}

// Sets the flag outright and keeps no count, so two lifetimes must not overlap.
WithoutRasterising::~WithoutRasterising() {
    IsRasterising() = true;
}

// The linker's --wrap sends the game's calls here, and dictates the names.
// NOLINTBEGIN
extern "C" {

// The linker binds the __real_ names to the driver's own functions; decltype gives them the same
// signatures.
decltype(glClear) __real_glClear;
decltype(glDrawElements) __real_glDrawElements;
decltype(glBlitFramebuffer) __real_glBlitFramebuffer;

void __wrap_glClear(GLbitfield mask) {
    if (IsRasterising())
        __real_glClear(mask);
}

void __wrap_glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    if (IsRasterising())
        __real_glDrawElements(mode, count, type, indices);
}

void __wrap_glBlitFramebuffer(GLint x0, GLint y0, GLint x1, GLint y1, GLint toX0, GLint toY0, GLint toX1, GLint toY1,
                              GLbitfield mask, GLenum filter) {
    if (IsRasterising())
        __real_glBlitFramebuffer(x0, y0, x1, y1, toX0, toY0, toX1, toY1, mask, filter);
}
}
// NOLINTEND

} // namespace Benchmarks
