/*
 * Collects the graphics below each root canvas, sorts and batches them, and shows the merged
 * batches as the overlay. Each surface keeps its own lists, so a change to one canvas does not
 * make the others be walked again. Separate flags mark graphics, batches and the two merged
 * results as stale, because Graphics() may run between draws and must not use up work that Draw()
 * still has to do. Screen changes are picked up in the Poll phase, ahead of any rebuilding they
 * cause.
 */
#include "Platform/Toolkit/Compositor.h"

#include "Platform/Graphics/GlyphAtlas.h"
#include "Platform/Runtime/Frame.h"
#include "Platform/Runtime/Screen.h"
#include "Platform/Toolkit/Canvas.h"
#include "Platform/Toolkit/Drawing/Graphic.h"
#include "Platform/Toolkit/Inspection.h"

#include <algorithm>

namespace Platform {

namespace {

void CollectGraphics(const Node& node, const PaintState& inherited, std::vector<PlacedGraphic>& graphics) {
    if (!node.ActiveInHierarchy())
        return;
    const PaintState state = inherited.Within(node);
    // Stopping here cuts off the whole subtree. One faded to nothing is still collected while it
    // takes hits, and UpdateBatches() checks visibility again before drawing.
    if (!state.shown || state.clip.Empty() || (state.tint.a <= 0 && !state.takesHits))
        return;
    if (Graphic* graphic = node.Get<Graphic>(); graphic && graphic->ActiveAndEnabled())
        graphics.push_back({graphic, state});
    for (const Node& child : node.Children())
        CollectGraphics(child, state, graphics);
}

void SortGraphics(std::vector<PlacedGraphic>& graphics) {
    // The sort must be stable: graphics of equal order keep their tree order, parents before
    // children.
    std::ranges::stable_sort(graphics, {}, [](const PlacedGraphic& placed) { return placed.state.sortOrder; });
}

void AddSideBars(const Canvas& canvas, Batcher& batcher) {
    const Vec2 screen = Screen::Current().size;
    const Rect area = canvas.OwnBox().ScreenRect();
    // Half a pixel of slack keeps rounding from adding slivers beside a canvas that fills the
    // width.
    if (!canvas.Fit().sideBars || !canvas.ActiveAndEnabled() || area.width > screen.x - 0.5f)
        return;
    VertexStream bars;
    bars.AddRect({0, 0, area.x, screen.y}, *canvas.Fit().sideBars, {});
    bars.AddRect(Rect::FromMinMax({area.Max().x, 0}, screen), *canvas.Fit().sideBars, {});
    batcher.Add(bars, {}, {.clip = {0, 0, screen.x, screen.y}, .sortOrder = canvas.SortOrder().value_or(0)}, {});
}

} // namespace

Compositor::Compositor() {
    Phases().Poll.Add(this, &Compositor::FollowScreen);
    Phases().Draw.Add(this, &Compositor::Draw);
}

void Compositor::Enlist(Canvas& canvas) {
    const auto shows = [&](const Surface& surface) { return surface.canvas == &canvas; };
    if (canvas.IsRoot() && std::ranges::none_of(surfaces, shows))
        surfaces.push_back({canvas});
    // Set for nested and already listed canvases too: they add no surface, but may change what is
    // drawn.
    allGraphicsAreStale = overlayIsStale = true;
}

void Compositor::Invalidate(const Canvas& root) {
    for (Surface& surface : surfaces)
        if (surface.canvas == &root)
            surface.graphicsAreStale = surface.batchesAreStale = true;
    allGraphicsAreStale = overlayIsStale = true;
}

const std::vector<PlacedGraphic>& Compositor::Graphics() {
    DropRetiredSurfaces();
    if (std::exchange(allGraphicsAreStale, false)) {
        allGraphics.clear();
        for (Surface& surface : surfaces) {
            UpdateGraphics(surface);
            allGraphics.insert(allGraphics.end(), surface.graphics.begin(), surface.graphics.end());
        }
        // Each surface is sorted by itself, but their orders can interleave: 0 and 5 from one and
        // 3 from the next must become 0, 3, 5.
        SortGraphics(allGraphics);
    }
    return allGraphics;
}

void Compositor::FollowScreen() {
    if (std::exchange(screenSize, Screen::Current().size) == Screen::Current().size)
        return;
    // By index: a box's listener may make another canvas.
    for (std::size_t i = 0; i < surfaces.size(); ++i) {
        // The handle may be empty here, as this phase does not drop retired surfaces first.
        if (Canvas* canvas = surfaces[i].canvas.Get()) {
            canvas->FitToScreen();
            Invalidate(*canvas);
        }
    }
}

void Compositor::Draw() {
    // Must come first, since the loops below use the canvas of every surface without a check.
    DropRetiredSurfaces();
    // Batches made with an earlier generation of the glyph atlas are not reused, so a new one
    // makes every surface stale.
    if (std::exchange(atlasGeneration, GlyphAtlas::Generation()) != GlyphAtlas::Generation())
        for (const Surface& surface : surfaces)
            Invalidate(*surface.canvas);
    if (!std::exchange(overlayIsStale, false))
        return;

    std::vector<SortedBatch> batches;
    for (Surface& surface : surfaces) {
        UpdateBatches(surface);
        batches.insert(batches.end(), surface.batches.begin(), surface.batches.end());
    }
    // Stable again, so batches of equal order stay in the order of their surfaces and, within one,
    // as they were built.
    std::ranges::stable_sort(batches, {}, &SortedBatch::sortOrder);
    Overlay::Batches overlay;
    for (SortedBatch& sorted : batches)
        overlay.push_back(std::move(sorted.batch));
    Overlay::Show(std::move(overlay));
}

void Compositor::DropRetiredSurfaces() {
    // A canvas that has come under another is no longer a root. Its graphics are collected with
    // the outer canvas, so keeping its surface would draw them twice.
    if (std::erase_if(surfaces, [](const Surface& surface) { return !surface.canvas || !surface.canvas->IsRoot(); }))
        allGraphicsAreStale = overlayIsStale = true;
}

void Compositor::UpdateGraphics(Surface& surface) {
    if (!std::exchange(surface.graphicsAreStale, false))
        return;
    surface.graphics.clear();
    // The walk starts clipped to the canvas's own box, and masks further down narrow that.
    CollectGraphics(surface.canvas->Owner(), {.clip = surface.canvas->OwnBox().ScreenRect()}, surface.graphics);
    SortGraphics(surface.graphics);
}

void Compositor::UpdateBatches(Surface& surface) {
    if (!std::exchange(surface.batchesAreStale, false))
        return;
    ++ToolkitWork().canvases;
    // Does nothing if Graphics() has already refreshed this surface since the last change.
    UpdateGraphics(surface);
    Batcher batcher;
    // The bars go in ahead of the graphics; a canvas with no graphics gets none.
    if (!surface.graphics.empty())
        AddSideBars(*surface.canvas, batcher);
    for (const PlacedGraphic& placed : surface.graphics)
        if (placed.graphic && placed.state.Visible())
            Guarded([&] { batcher.Add(*placed.graphic, placed.state); });
    surface.batches = batcher.Finish(surface.batches);
}

} // namespace Platform
