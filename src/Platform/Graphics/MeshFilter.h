#pragma once

#include "Platform/Graphics/Mesh.h"
#include "Platform/Graphics/MeshRenderer.h"
#include "Platform/Graphics/Triangles.h"

namespace Platform {

/// Holds the mesh that the node's MeshRenderer draws: all its submeshes, with the one material.
class MeshFilter final : public MeshSource {
public:
    /// Keeps a compact copy of what drawing needs. A mesh with an index outside its vertices counts as empty.
    void SetMesh(const Mesh& mesh);
    [[nodiscard]] bool HasMesh() const { return !packed.vertices.empty(); }

    /// The box around the vertices.
    [[nodiscard]] Rect LocalRect() const override;
    void Build(Triangles& triangles) const override { triangles = packed; }
    [[nodiscard]] const Shader& DefaultShader() const override { return Shader::Solid(); }

private:
    Triangles packed;
};

} // namespace Platform
