/*
 * Keeps many pieces of geometry in one vertex and one index buffer. Append queues new pieces in
 * memory unless a hole fits, and Erase only notes what to remove; Flush carries out both on the
 * device, and Draw shows nothing that is still queued. Indices are stored relative to the whole
 * buffer, so a piece stays valid only where it was placed.
 */
#include "Platform/Graphics/Gl/TriangleBuffer.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Platform {

namespace {

constexpr std::uint32_t TOLERATED_HOLE_INDICES = 3000;

// A piece counts its vertices from 0: indices 0, 1, 2 with a shift of 40 become 40, 41, 42.
void AppendShifted(std::vector<std::uint32_t>& to, const std::vector<std::uint32_t>& indices, std::uint32_t shift) {
    for (const std::uint32_t index : indices)
        to.push_back(index + shift);
}

// Vertices in the upper half, indices in the lower, so two sizes are equal only if both counts
// are. The index count must fit in 32 bits.
std::uint64_t SizeOf(std::size_t vertexCount, std::size_t indexCount) {
    return std::uint64_t(vertexCount) << 32 | std::uint64_t(indexCount);
}

// All types but floats are normalized, so color bytes from 0 to 255 reach the shader as 0 to 1.
// The pointer refers to the buffer bound to GL_ARRAY_BUFFER at this moment.
void PointAttribute(GLuint location, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

} // namespace

TriangleBuffer::Piece TriangleBuffer::Append(const Triangles& triangles) {
    // Pieces tend to come and go in the same few sizes, as the cells of a picture scroll in and out of view, so a hole
    // is mostly filled before the buffer would need to be refilled for it.
    if (const auto fitting = holes.find(SizeOf(triangles.vertices.size(), triangles.indices.size()));
        fitting != holes.end()) {
        const Piece piece = fitting->second.back();
        fitting->second.pop_back();
        // No empty list stays in the map, so a size that is found has a piece to take.
        if (fitting->second.empty())
            holes.erase(fitting);
        erasedIndices -= piece.indexCount;
        Rewrite(piece, triangles);
        return piece;
    }
    // Counts what is queued as well: with 100 vertices flushed and 8 waiting, the piece starts at
    // vertex 108.
    const Piece piece{flushedVertices + std::uint32_t(appended.vertices.size()),
                      std::uint32_t(triangles.vertices.size()), IndexCount(), std::uint32_t(triangles.indices.size())};
    appended.vertices.insert(appended.vertices.end(), triangles.vertices.begin(), triangles.vertices.end());
    AppendShifted(appended.indices, triangles.indices, piece.firstVertex);
    return piece;
}

// Writes to the device at once. For a piece still in the queue, the next Flush would overwrite
// this with the old triangles.
void TriangleBuffer::Rewrite(const Piece& piece, const Triangles& triangles) {
    std::vector<std::uint32_t> shifted;
    shifted.reserve(piece.indexCount);
    AppendShifted(shifted, triangles.indices, piece.firstVertex);
    Write(piece.firstVertex, piece.firstIndex, triangles.vertices, shifted);
}

// The piece becomes a hole only in Flush, as it may itself still be queued. Its indices count as
// erased right away, so Empty and IsFragmented are already correct.
void TriangleBuffer::Erase(const Piece& piece) {
    erased.push_back(piece);
    erasedIndices += piece.indexCount;
}

// The device storage keeps its capacity for the triangles that follow.
void TriangleBuffer::Clear() {
    appended.Clear();
    erased.clear();
    holes.clear();
    flushedVertices = flushedIndices = erasedIndices = 0;
}

void TriangleBuffer::Flush() {
    Write(flushedVertices, flushedIndices, appended.vertices, appended.indices);
    flushedVertices += std::uint32_t(appended.vertices.size());
    // Has to come before the queue is emptied, since IndexCount adds the queued indices to the
    // flushed ones.
    flushedIndices = IndexCount();
    appended = {};

    // Triangles that name one vertex three times cover nothing.
    for (const Piece& piece : std::exchange(erased, {})) {
        // Only indices are written; the vertices stay as they are. A quad's hole at vertex 40
        // becomes six times 40.
        Write(0, piece.firstIndex, {}, std::vector(piece.indexCount, piece.firstVertex));
        holes[SizeOf(piece.vertexCount, piece.indexCount)].push_back(piece);
    }
}

bool TriangleBuffer::IsFragmented() const {
    // With 20000 indices, holes are tolerated up to 3000 + 5000 = 8000 of them.
    return erasedIndices > TOLERATED_HOLE_INDICES + IndexCount() / 4;
}

void TriangleBuffer::Draw() const {
    glBindBuffer(GL_ARRAY_BUFFER, vertices.buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.buffer);
    PointAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    PointAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    PointAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glDrawElements(GL_TRIANGLES, GLsizei(flushedIndices), GL_UNSIGNED_INT, nullptr);
}

void TriangleBuffer::Write(std::uint32_t firstVertex, std::uint32_t firstIndex, std::span<const Vertex> newVertices,
                           std::span<const std::uint32_t> newIndices) {
    vertices.Write(firstVertex * sizeof(Vertex), std::as_bytes(newVertices));
    indices.Write(firstIndex * sizeof(std::uint32_t), std::as_bytes(newIndices));
}

void TriangleBuffer::Storage::Write(std::size_t offset, std::span<const std::byte> bytes) {
    if (bytes.empty())
        return;
    if (offset + bytes.size() > capacity) {
        // At a capacity of 1000 bytes, writing 300 at offset 900 needs 1200 and gets 2000. The
        // first write gets exactly its size.
        capacity = std::max(offset + bytes.size(), 2 * capacity);
        const GlObject smaller = std::exchange(buffer, GlObject(glGenBuffers, glDeleteBuffers));
        glBindBuffer(GL_COPY_WRITE_BUFFER, buffer);
        glBufferData(GL_COPY_WRITE_BUFFER, GLsizeiptr(capacity), nullptr, GL_DYNAMIC_DRAW);
        // Copying only what lies before the offset is enough, because a write that outgrows the
        // storage comes from Flush and starts at the end of the flushed content. The old buffer
        // lives until the copy has been issued.
        if (offset > 0) {
            glBindBuffer(GL_COPY_READ_BUFFER, smaller);
            glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_COPY_WRITE_BUFFER, 0, 0, GLsizeiptr(offset));
        }
    }
    // The copy target leaves the vertex array's element buffer binding alone.
    glBindBuffer(GL_COPY_WRITE_BUFFER, buffer);
    glBufferSubData(GL_COPY_WRITE_BUFFER, GLintptr(offset), GLsizeiptr(bytes.size()), bytes.data());
}

} // namespace Platform
