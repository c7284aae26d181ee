#include "Platform/Graphics/MeshFilter.h"

#include "Platform/Graphics/Triangles.h"

#include <algorithm>

namespace Platform {

void MeshFilter::SetMesh(std::shared_ptr<const Platform::Mesh> value) {
    mesh = std::move(value);
    MarkStale();
}

Rect MeshFilter::LocalRect() const {
    const Bounds bounds = mesh ? mesh->CalculateBounds() : Bounds();
    return Rect::FromMinMax(bounds.Min(), bounds.Max());
}

void MeshFilter::Build(Triangles& triangles) const {
    if (!mesh)
        return;
    const std::size_t count = mesh->vertices.size();
    // In a shared buffer, a stray index would reach into another renderer's vertices.
    if (mesh->triangles.size() % 3 != 0 ||
        std::ranges::any_of(mesh->triangles, [&](int index) { return std::size_t(index) >= count; }))
        return;

    const bool hasUv = mesh->uv.size() == count, hasColors = mesh->colors.size() == count;
    for (std::size_t i = 0; i < count; ++i)
        triangles.vertices.push_back(
            {mesh->vertices[i], hasUv ? mesh->uv[i] : Vec2(), hasColors ? mesh->colors[i] : Color32(255, 255, 255)});
    triangles.indices.assign(mesh->triangles.begin(), mesh->triangles.end());
}

const Shader& MeshFilter::DefaultShader() const {
    return Shader::Solid();
}

} // namespace Platform
