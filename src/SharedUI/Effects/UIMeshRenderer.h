#pragma once

#include "Platform/Graphics/Mesh.h"
#include "Platform/Toolkit/Drawing/Graphic.h"

namespace UI {

/// Draws a mesh in the interface, in its node's coordinates, with the graphic's material and a texture.
class UIMeshRenderer : public Platform::Graphic {
public:
    [[nodiscard]] const std::shared_ptr<const Platform::Mesh>& GetMesh() const { return mesh; }
    void SetMesh(std::shared_ptr<const Platform::Mesh> newMesh);
    [[nodiscard]] std::shared_ptr<Platform::GpuTexture> MainTexture() const override { return texture; }
    void SetTexture(std::shared_ptr<Platform::GpuTexture> newTexture);
    [[nodiscard]] bool HasHardEdges() const override { return true; }

protected:
    void BuildMesh(Platform::VertexStream& stream) override;

private:
    std::shared_ptr<const Platform::Mesh> mesh;
    std::shared_ptr<Platform::GpuTexture> texture;
};

} // namespace UI
