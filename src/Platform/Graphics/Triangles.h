#pragma once

#include "Platform/Runtime/Color.h"
#include "Platform/Runtime/Math.h"

#include <cstdint>
#include <vector>

namespace Platform {

struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color32 color;
};

/// Indexed triangles in the form that the device takes.
struct Triangles {
    void AddQuad(const Rect& rect, const Rect& uv, Color32 color);
    void Clear();

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

} // namespace Platform
