#pragma once

#include "Platform/Assets/Bitmap.h"
#include "Platform/Graphics/Gl/GlObject.h"
#include "Platform/Runtime/Math.h"

namespace Platform {

enum class Sampling { Single, Multiple };

/// Pixels to draw on: 4x multisampled ones, and the plain ones that they are resolved into.
class RenderTarget {
public:
    /// Throws if the device cannot make one of that size.
    explicit RenderTarget(Vec2i size);

    [[nodiscard]] Vec2i Size() const { return size; }
    [[nodiscard]] Rect Area() const { return Rect::FromMinMax({0, 0}, size); }

    /// Has what follows drawn on the one or the other.
    void Bind(Sampling sampling) const;
    void Resolve() const;

    // These take the resolved pixels.
    /// As the texture of the next draw call.
    void BindPixels() const;
    [[nodiscard]] Bitmap Read() const;
    void CopyToWindow(Vec2i windowSize) const;

private:
    struct Surface {
        Surface(Vec2i size, int samples);

        GlObject pixels;
        GlObject framebuffer;
    };

    void Copy(unsigned from, unsigned to, Vec2i offset) const;

    Vec2i size;
    Surface multisampled;
    Surface resolved;
};

} // namespace Platform
