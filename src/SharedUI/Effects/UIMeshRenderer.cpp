/*
 * Copies a mesh into the graphic's vertex stream, tinted with the graphic's colour. A new mesh or
 * texture marks it stale.
 */
#include "SharedUI/Effects/UIMeshRenderer.h"

namespace UI {

using namespace Platform;

void UIMeshRenderer::SetMesh(std::shared_ptr<const Mesh> newMesh) {
    mesh = std::move(newMesh);
    MarkMeshStale();
}

void UIMeshRenderer::SetTexture(std::shared_ptr<GpuTexture> newTexture) {
    texture = std::move(newTexture);
    MarkMeshStale();
}

void UIMeshRenderer::BuildMesh(VertexStream& stream) {
    if (!mesh)
        return;
    // Vertices without a colour of their own take the graphic's, and those without texture
    // coordinates get zero.
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i)
        stream.AddVertex({.position = mesh->vertices[i],
                          .color = i < mesh->colors.size() ? GetColor() * Color(mesh->colors[i]) : GetColor(),
                          .uv = i < mesh->uv.size() ? mesh->uv[i] : Vec2()});
    // The indices are taken unchanged, so the mesh's vertices must come first in the stream.
    stream.indices.assign(mesh->triangles.begin(), mesh->triangles.end());
}

} // namespace UI
