/*
 * Appends each quad as four shared vertices and six indices; a second quad in an empty mesh gets
 * the indices 4, 5, 6, 4, 6, 7.
 */
#include "Platform/Graphics/Triangles.h"

namespace Platform {

void Triangles::AddQuad(const Rect& rect, const Rect& uv, Color32 color) {
    const auto first = std::uint32_t(vertices.size());
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
        vertices.push_back({rect.Min() + corner * rect.Size(), uv.Min() + corner * uv.Size(), color});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Triangles::Clear() {
    vertices.clear();
    indices.clear();
}

} // namespace Platform
