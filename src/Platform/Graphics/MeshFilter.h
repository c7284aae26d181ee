#pragma once

#include "Platform/Graphics/Mesh.h"
#include "Platform/Graphics/MeshRenderer.h"

#include <memory>

namespace Platform {

/// Holds the mesh that the node's MeshRenderer draws: all its submeshes, with the one material.
class MeshFilter final : public MeshSource {
public:
    [[nodiscard]] const std::shared_ptr<const Platform::Mesh>& Mesh() const { return mesh; }
    void SetMesh(std::shared_ptr<const Platform::Mesh> value);

    [[nodiscard]] Rect LocalRect() const override;
    void Build(Triangles& triangles) const override;
    [[nodiscard]] const Shader& DefaultShader() const override;

private:
    std::shared_ptr<const Platform::Mesh> mesh;
};

} // namespace Platform
