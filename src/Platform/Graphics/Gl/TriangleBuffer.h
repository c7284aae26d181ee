#pragma once

#include "Platform/Graphics/Gl/GlObject.h"
#include "Platform/Graphics/Triangles.h"

#include <cstddef>
#include <span>
#include <unordered_map>
#include <vector>

namespace Platform {

/// Triangles on the device, drawn in one call. Pieces are appended, rewritten and erased, each at the cost of its own
/// size; an erased piece leaves a hole until the buffer is cleared, or until a piece of the same size is appended.
class TriangleBuffer {
public:
    struct Piece {
        [[nodiscard]] bool Fits(const Triangles& triangles) const {
            return vertexCount == triangles.vertices.size() && indexCount == triangles.indices.size();
        }

        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// Fills a hole of just that size if there is one, and otherwise adds to the end.
    Piece Append(const Triangles& triangles);
    /// The piece must fit the triangles and have been flushed.
    void Rewrite(const Piece& piece, const Triangles& triangles);
    void Erase(const Piece& piece);
    void Clear();
    /// Sends what was appended and erased to the device.
    void Flush();

    [[nodiscard]] bool Empty() const { return IndexCount() == erasedIndices; }
    /// Whether the holes take enough of the time of drawing to make refilling worthwhile.
    [[nodiscard]] bool IsFragmented() const;

    void Draw() const;

private:
    /// A buffer that grows by doubling.
    struct Storage {
        void Write(std::size_t offset, std::span<const std::byte> bytes);

        GlObject buffer;
        std::size_t capacity = 0;
    };

    [[nodiscard]] std::uint32_t IndexCount() const { return flushedIndices + std::uint32_t(appended.indices.size()); }
    void Write(std::uint32_t firstVertex, std::uint32_t firstIndex, std::span<const Vertex> newVertices,
               std::span<const std::uint32_t> newIndices);

    Storage vertices;
    Storage indices;
    Triangles appended;
    std::vector<Piece> erased;
    /// Flushed holes by their counts of vertices and indices, for a piece of that size to take.
    std::unordered_map<std::uint64_t, std::vector<Piece>> holes;
    std::uint32_t flushedVertices = 0;
    std::uint32_t flushedIndices = 0;
    std::uint32_t erasedIndices = 0;
};

} // namespace Platform
