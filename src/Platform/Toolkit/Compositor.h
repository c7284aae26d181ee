#pragma once

#include "Platform/Toolkit/Drawing/Batcher.h"
#include "Platform/Toolkit/PaintState.h"

#include <vector>

namespace Platform {

class Canvas;
class Graphic;

/// A graphic with what it inherits from the nodes above it.
struct PlacedGraphic {
    Handle<Graphic> graphic;
    PaintState state;
};

/// Turns the root canvases into the overlay. It walks and batches a canvas only after something on it has changed.
class Compositor : public Tracked {
public:
    Compositor();

    /// Root canvases of equal sort order are drawn in the order in which they first came here.
    void Enlist(Canvas& canvas);
    void Invalidate(const Canvas& root);

    /// The enabled graphics of all canvases, back to front, as they stand now.
    const std::vector<PlacedGraphic>& Graphics();

private:
    struct Surface {
        Handle<Canvas> canvas;
        std::vector<PlacedGraphic> graphics;
        std::vector<SortedBatch> batches;
        bool graphicsAreStale = true;
        bool batchesAreStale = true;
    };

    void FollowScreen();
    void Draw();
    void DropRetiredSurfaces();
    static void UpdateGraphics(Surface& surface);
    static void UpdateBatches(Surface& surface);

    std::vector<Surface> surfaces;
    std::vector<PlacedGraphic> allGraphics;
    Vec2i screenSize;
    int atlasGeneration = 0;
    bool allGraphicsAreStale = false;
    bool overlayIsStale = false;
};

} // namespace Platform
