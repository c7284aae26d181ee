#pragma once

#include "Platform/Graphics/Overlay.h"
#include "Platform/Toolkit/PaintState.h"

namespace Platform {

class Graphic;
struct VertexStream;

struct SortedBatch {
    int sortOrder = 0;
    std::shared_ptr<const OverlayBatch> batch;
};

/// Joins meshes, given back to front, into as few batches as their textures, materials and masks allow. A mesh may join
/// an earlier batch, or start one before others, where it overlaps nothing that would then be drawn after it.
class Batcher {
public:
    /// What a mesh is drawn with.
    struct Paint {
        std::shared_ptr<const GpuTexture> texture;
        std::shared_ptr<const Material> material;
        bool isGlyphs = false;
        bool hasHardEdges = false;
    };

    void Add(Graphic& graphic, const PaintState& state);
    void Add(const VertexStream& mesh, const Affine& toScreen, const PaintState& state, const Paint& paint);

    /// A batch that equals one of `previous` is that one, so the device keeps its buffers and need not draw again.
    [[nodiscard]] std::vector<SortedBatch> Finish(const std::vector<SortedBatch>& previous);

private:
    OverlayBatch& BatchFor(const Rect& bounds, const PaintState& state, const Paint& paint);

    std::vector<std::pair<int, OverlayBatch>> batches;
    std::vector<Rect> spans; ///< What each batch covers, unclipped.
    std::vector<Vec2> points;
};

} // namespace Platform
