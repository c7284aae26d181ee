#pragma once

#include "Platform/Graphics/Camera.h"
#include "Platform/Graphics/DrawList.h"
#include "Platform/Graphics/Gl/Painter.h"
#include "Platform/Graphics/Gl/TriangleBuffer.h"

#include <map>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace Platform {

/// What one camera sees, and a margin around it, kept on the device in world coordinates. Tints are baked into the
/// vertices, so a batch holds all renderers of one queue, program and texture, whatever their materials.
class RetainedView {
public:
    /// Costs only what changed, unless the view has left the margin or changed its scale.
    void Update(const Viewpoint& newViewpoint, std::span<const DrawList::Entry> entries, std::span<const int> changed);
    /// Draws all but the background. If nothing that follows needs multisampling, it is resolved as early as can be.
    void Draw(Painter& painter, Sampling neededAfterwards) const;

private:
    struct BatchKey {
        int queue = 0;
        bool blended = false;
        const ShaderProgram* program = &ShaderProgram::Flat();
        std::shared_ptr<const GpuTexture> texture;

        auto operator<=>(const BatchKey&) const = default;
    };

    /// Where the renderer of a slot has its triangles; no batch if it has none.
    struct Place {
        TriangleBuffer* batch = nullptr;
        TriangleBuffer::Piece piece;
    };

    [[nodiscard]] bool IsOutdated(const CameraFilter& filter) const;
    [[nodiscard]] bool Covers(const Viewpoint& other) const;
    [[nodiscard]] bool Wants(const DrawList::Entry& entry) const;
    void Reframe(std::span<const DrawList::Entry> entries);
    void Refill(TriangleBuffer& batch, std::span<const DrawList::Entry> entries);
    void Synchronize(Place& place, const DrawList::Entry& entry);
    /// Leaves the renderer's triangles in `scratch`; returns the batch that they belong in, if there are any.
    TriangleBuffer* Build(const Renderer& renderer);

    Viewpoint viewpoint;
    Rect covered;
    float coveredScale = 0;
    int atlasGeneration = 0;
    std::map<BatchKey, TriangleBuffer> batches;
    std::vector<Place> places;
    std::unordered_map<std::shared_ptr<Material>, std::uint32_t> bakedRevisions;
    Triangles scratch;
};

} // namespace Platform
