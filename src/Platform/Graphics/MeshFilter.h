#pragma once

#include "Platform/Graphics/Mesh.h"
#include "Platform/Graphics/MeshRenderer.h"
#include "Platform/Graphics/Triangles.h"

#include <array>
#include <span>
#include <variant>

namespace Platform {

/// Holds the mesh that the node's MeshRenderer draws: all its submeshes, with the one material.
class MeshFilter final : public MeshSource {
public:
    /// Keeps a compact copy of what drawing needs. A mesh with an index outside its vertices counts as empty.
    void SetMesh(const Mesh& mesh);
    [[nodiscard]] bool HasMesh() const { return !Vertices().empty(); }

    /// The box around the vertices.
    [[nodiscard]] Rect LocalRect() const override;
    void Build(Triangles& triangles) const override;
    [[nodiscard]] const Shader& DefaultShader() const override { return Shader::Solid(); }

private:
    /// Four vertices drawn as the triangles 0 1 2 and 0 2 3: each cell of a pixel picture is one, and a picture may
    /// have tens of thousands, so they are kept in place rather than in two small blocks of the heap.
    using Quad = std::array<Vertex, 4>;

    [[nodiscard]] std::span<const Vertex> Vertices() const;

    std::variant<Triangles, Quad> packed;
};

} // namespace Platform
