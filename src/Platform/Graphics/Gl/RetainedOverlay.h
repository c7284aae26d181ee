#pragma once

#include "Platform/Graphics/Gl/Painter.h"
#include "Platform/Graphics/Gl/RenderTarget.h"
#include "Platform/Graphics/Gl/TriangleBuffer.h"
#include "Platform/Graphics/Overlay.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Platform {

/// The overlay's batches on the device, each kept for as long as it is shown. An overlay that has looked the same for
/// two frames is drawn once more into a layer of its own, whose covered parts are then laid over each frame in a
/// single call for as long as it looks the same: a software driver spends far more of the game's thread on the
/// interface's many small triangles than on laying those pixels over the picture.
class RetainedOverlay {
public:
    /// Whether the overlay looks different in every frame.
    static bool IsAnimated();

    /// Before a frame begins: decides whether the overlay is laid from its layer, and draws the layer if it has to.
    /// Returns the draw calls that this made.
    int Prepare(Painter& painter, Vec2i screenSize);
    /// What the frame needs until the overlay is drawn.
    [[nodiscard]] Sampling NeededSampling() const;
    void Draw(Painter& painter, const Rect& screen);

private:
    /// All that the overlay's pixels depend on.
    struct Look {
        Overlay::Batches batches;
        std::vector<std::uint32_t> revisions; ///< Of the batches' materials and textures.
        int atlasGeneration = 0;
        Vec2i screenSize;

        bool operator==(const Look&) const = default;
    };

    static Look CurrentLook(Vec2i screenSize);
    /// The parts of the screen that the batches may cover, in whole pixels and apart from one another.
    static std::vector<Rect> Covered(Vec2i screenSize);
    static Sampling SamplingOfBatches();
    void DrawBatches(Painter& painter, const Rect& screen);

    std::map<std::shared_ptr<const OverlayBatch>, TriangleBuffer> buffers;
    Look lastLook;
    std::optional<RenderTarget> layer;
    TriangleBuffer layerPieces;
    Look layerLook;
    bool fromLayer = false;
};

} // namespace Platform
