/*
 * Manages the framebuffers that drawing goes to and the pixels read back from them. Multisampled
 * drawing reaches the plain surface only through Resolve, so that must run before BindPixels or
 * Read can show it. The multisampled surface is made by the first Bind that asks for it and then
 * kept.
 */
#include "Platform/Graphics/Gl/RenderTarget.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <stdexcept>

namespace Platform {

namespace {

// OpenGL ES 3.0 guarantees at least this many samples for GL_RGBA8.
constexpr int SAMPLES = 4;

} // namespace

// Zero samples select the texture. The new framebuffer is left bound, and if the check at the end
// throws, the members already made release their objects.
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
        // Nearest filtering keeps a pixel-for-pixel copy free of blending between neighbours.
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

RenderTarget::RenderTarget(Vec2i size) : size(size), resolved(size, 0) {}

void RenderTarget::Bind(Sampling sampling) const {
    if (sampling == Sampling::Multiple && !multisampled)
        multisampled.emplace(size, SAMPLES);
    // Bound after the surface is made, and with its own viewport, since GL keeps the viewport of
    // the previous target.
    glBindFramebuffer(GL_FRAMEBUFFER, (sampling == Sampling::Multiple ? *multisampled : resolved).framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::Resolve() const {
    if (!multisampled)
        return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved.framebuffer);
    // The scissor would cut the blit too, leaving old pixels outside it.
    glDisable(GL_SCISSOR_TEST);
    // Resolving samples requires equal rectangles on both sides. Reading and drawing framebuffers
    // differ afterwards, so a Bind must precede further drawing.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::BindPixels() const {
    glBindTexture(GL_TEXTURE_2D, resolved.pixels);
}

Bitmap RenderTarget::Read() const {
    Bitmap bitmap(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved.framebuffer);
    // Rows arrive bottom first. Four bytes per pixel always meet the default pack alignment, so
    // they leave no gaps.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

} // namespace Platform
