#include "Platform/Graphics/Gl/RenderTarget.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <stdexcept>

namespace Platform {

namespace {

constexpr int SAMPLES = 4;
constexpr GLuint WINDOW_FRAMEBUFFER = 0;

} // namespace

RenderTarget::Surface::Surface(Vec2i size, int samples) : framebuffer(glGenFramebuffers, glDeleteFramebuffers) {
    if (samples > 0) {
        pixels = GlObject(glGenRenderbuffers, glDeleteRenderbuffers);
        glBindRenderbuffer(GL_RENDERBUFFER, pixels);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    } else {
        // A texture, so that the pixels can also be drawn.
        pixels = GlObject(glGenTextures, glDeleteTextures);
        glBindTexture(GL_TEXTURE_2D, pixels);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (samples > 0)
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pixels);
    else
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, pixels, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("Cannot draw a picture of {}x{} pixels", size.x, size.y));
}

RenderTarget::RenderTarget(Vec2i size) : size(size), multisampled(size, SAMPLES), resolved(size, 0) {}

void RenderTarget::Bind(Sampling sampling) const {
    glBindFramebuffer(GL_FRAMEBUFFER, (sampling == Sampling::Multiple ? multisampled : resolved).framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::Resolve() const {
    Copy(multisampled.framebuffer, resolved.framebuffer, {0, 0});
}

void RenderTarget::BindPixels() const {
    glBindTexture(GL_TEXTURE_2D, resolved.pixels);
}

Bitmap RenderTarget::Read() const {
    Bitmap bitmap(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved.framebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

void RenderTarget::CopyToWindow(Vec2i windowSize) const {
    if (windowSize != size) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, WINDOW_FRAMEBUFFER);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0.17f, 0.15f, 0.2f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    Copy(resolved.framebuffer, WINDOW_FRAMEBUFFER, (windowSize - size) / 2);
}

void RenderTarget::Copy(unsigned from, unsigned to, Vec2i offset) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glDisable(GL_SCISSOR_TEST);
    const Vec2i end = offset + size;
    glBlitFramebuffer(0, 0, size.x, size.y, offset.x, offset.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace Platform
