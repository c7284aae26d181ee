#pragma once

#include "Platform/Toolkit/Drawing/VertexStream.h"

namespace Platform {

/// A rectangle with round corners. Its edges fade out over one pixel, which makes them smooth without a texture.
struct RoundedShape {
    void AddTo(VertexStream& mesh, float pixelsPerUnit) const;

    Rect rect;
    float radius = 0;
    Color color;
    Rect uv{0, 0, 1, 1};
    float ringWidth = 0; ///< If set, the inside stays empty.
    float borderWidth = 0;
    Color borderColor;
};

} // namespace Platform
