#pragma once

#include "Platform/Assets/Bitmap.h"
#include "Platform/Graphics/Gl/GlObject.h"
#include "Platform/Runtime/Math.h"

#include <optional>

namespace Platform {

enum class Sampling { Single, Multiple };

/// Pixels to draw on: 4x multisampled ones, and the plain ones that they are resolved into.
class RenderTarget {
public:
    /// Throws if the device cannot make one of that size; and so may the first Bind() for multisampling, which makes
    /// those pixels then, as many frames need none.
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

private:
    struct Surface {
        Surface(Vec2i size, int samples);

        GlObject pixels;
        GlObject framebuffer;
    };

    Vec2i size;
    Surface resolved;
    mutable std::optional<Surface> multisampled;
};

} // namespace Platform
