#pragma once

#include "Platform/Graphics/Gl/Painter.h"
#include "Platform/Graphics/Gl/TriangleBuffer.h"
#include "Platform/Graphics/Overlay.h"

#include <map>
#include <memory>

namespace Platform {

/// The overlay's batches on the device, each kept for as long as it is shown.
class RetainedOverlay {
public:
    /// Whether the overlay looks different in every frame.
    static bool IsAnimated();
    static Sampling NeededSampling();

    void Draw(Painter& painter, const Rect& screen);

private:
    std::map<std::shared_ptr<const OverlayBatch>, TriangleBuffer> buffers;
};

} // namespace Platform
