#pragma once

#include "Platform/Graphics/Triangles.h"
#include "Platform/Runtime/Global.h"

#include <memory>
#include <optional>
#include <vector>

namespace Platform {

class Material;
class GpuTexture;

/// Triangles in screen pixels, from the lower left corner, that are drawn in order in one call.
struct OverlayBatch : Triangles {
    /// Without one, uv points into the glyph atlas: at a Font::PixelGlyph(), or at GlyphAtlas::SOLID_UV.
    std::shared_ptr<const GpuTexture> texture;
    /// With an interface shader, and read each time it is drawn. With a material, uv never points into the atlas: the
    /// texture is the batch's, or the material's, or white.
    std::shared_ptr<const Material> material;
    std::optional<Rect> clip;
    /// Whether it has slanted edges that it does not feather. Multisampling ends after the last such batch.
    bool hasHardEdges = false;
};

/// What is drawn over the cameras: the interface.
class Overlay {
public:
    using Batches = std::vector<std::shared_ptr<const OverlayBatch>>;

    /// Replaces the batches, back to front. A batch must not change once shown: the device keeps its buffers for as
    /// long as the same object stays in the list, and showing the same list again causes no frame.
    static void Show(Batches batches);
    static const Batches& Shown() { return Global<Overlay>().shown; }

private:
    Batches shown;
};

} // namespace Platform
