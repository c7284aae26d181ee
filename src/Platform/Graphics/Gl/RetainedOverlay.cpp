/*
 * Draws the overlay either batch by batch or as one picture kept in a render target. Prepare
 * compares the current look with that of the last frame and sets fromLayer, on which
 * NeededSampling and Draw rely, so it has to run before them in each frame. DrawBatches fills the
 * layer when a look has settled, and otherwise draws straight into the frame. It carries over the
 * device buffers of batches that are still shown and drops the others.
 */
#include "Platform/Graphics/Gl/RetainedOverlay.h"

#include "Platform/Graphics/GlyphAtlas.h"
#include "Platform/Graphics/Material.h"
#include "Platform/Runtime/FrameTime.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

// The batch's own texture wins over the material's main texture. A batch without a material gets
// no phase here, which is why IsAnimated asks only about batches that have one.
Brush BrushFor(const OverlayBatch& batch) {
    if (!batch.material)
        return {batch.texture ? &ShaderProgram::InterfaceImage() : &ShaderProgram::InterfaceGlyphs(), batch.texture};
    return {
        .program = batch.material->Shader().program,
        .texture = batch.texture ? batch.texture : batch.material->MainTexture(),
        .material = batch.material.get(),
        .phase = float(FrameTime::UnscaledSinceStart()),
    };
}

} // namespace

bool RetainedOverlay::IsAnimated() {
    return std::ranges::any_of(Overlay::Shown(), [](const auto& batch) {
        return batch->material && batch->material->Shader().program->followsTime;
    });
}

int RetainedOverlay::Prepare(Painter& painter, Vec2i screenSize) {
    Look look = CurrentLook(screenSize);
    // Looks A, A, A, B in four frames: the first is drawn directly, the second fills the layer,
    // the third reuses it, and the fourth is drawn directly again. The layer keeps look A, so if A
    // comes back for two frames, the second finds it ready.
    const bool still = look == lastLook && !look.batches.empty() && !IsAnimated();
    lastLook = look;
    fromLayer = still && layer && look == layerLook;
    if (!still || fromLayer)
        return 0;

    if (!layer || layer->Size() != screenSize)
        layer.emplace(screenSize);
    painter.Begin(*layer, SamplingOfBatches());
    painter.Clear(Color::Clear());
    DrawBatches(painter, layer->Area());
    // DrawBatches does not resolve after the last batch, so a layer whose last batch has hard
    // edges depends on this call.
    painter.Resolve();

    // Positions are in pixels and texture coordinates are shares of the layer: on a 1000 by 500
    // screen, a rect at (100, 50) of 200 by 100 reads from (0.1, 0.1) with size (0.2, 0.2).
    Triangles pieces;
    for (const Rect& rect : Covered(screenSize))
        pieces.AddQuad(
            rect,
            Rect{rect.x / screenSize.x, rect.y / screenSize.y, rect.width / screenSize.x, rect.height / screenSize.y},
            Color::White());
    layerPieces.Clear();
    layerPieces.Append(pieces);
    layerPieces.Flush();
    layerLook = std::move(look);
    fromLayer = true;
    return painter.DrawCalls();
}

Sampling RetainedOverlay::NeededSampling() const {
    return fromLayer ? Sampling::Single : SamplingOfBatches();
}

void RetainedOverlay::Draw(Painter& painter, const Rect& screen) {
    if (fromLayer)
        return painter.Composite(*layer, layerPieces);
    DrawBatches(painter, screen);
}

RetainedOverlay::Look RetainedOverlay::CurrentLook(Vec2i screenSize) {
    Look look{.batches = Overlay::Shown(), .atlasGeneration = GlyphAtlas::Generation(), .screenSize = screenSize};
    for (const auto& batch : look.batches) {
        const Brush brush = BrushFor(*batch);
        // Two numbers for each batch, with 0 for what it lacks, so that the numbers of different
        // batches stay aligned when looks are compared.
        look.revisions.push_back(batch->material ? batch->material->Revision() : 0);
        look.revisions.push_back(brush.texture ? brush.texture->Revision() : 0);
    }
    return look;
}

std::vector<Rect> RetainedOverlay::Covered(Vec2i screenSize) {
    const Rect screen = Rect::FromMinMax({0, 0}, screenSize);
    std::vector<Rect> covered;
    for (const auto& batch : Overlay::Shown()) {
        if (batch->vertices.empty())
            continue;
        Vec2 min(INFINITY), max(-INFINITY);
        for (const Vertex& vertex : batch->vertices) {
            min = glm::min(min, vertex.position);
            max = glm::max(max, vertex.position);
        }
        Rect rect = Rect::FromMinMax(glm::floor(min), glm::ceil(max)).Intersection(batch->clip.value_or(screen));
        // The clip may cut at a fraction of a pixel, so the result is rounded outwards a second
        // time.
        rect = Rect::FromMinMax(glm::floor(rect.Min()), glm::ceil(rect.Max())).Intersection(screen);
        if (rect.Empty())
            continue;
        // Each pixel must be laid over once: a rect that overlaps others takes them in.
        for (auto other = covered.begin(); other != covered.end();) {
            if (other->Overlaps(rect)) {
                rect = Rect::FromMinMax(glm::min(rect.Min(), other->Min()), glm::max(rect.Max(), other->Max()));
                covered.erase(other);
                // The grown rect may now reach one that was passed before, and erasing has
                // invalidated the iterator, so the search starts over. The loop ends because each
                // restart leaves one rect fewer.
                other = covered.begin();
            } else {
                ++other;
            }
        }
        covered.push_back(rect);
    }
    return covered;
}

Sampling RetainedOverlay::SamplingOfBatches() {
    return std::ranges::any_of(Overlay::Shown(), &OverlayBatch::hasHardEdges) ? Sampling::Multiple : Sampling::Single;
}

void RetainedOverlay::DrawBatches(Painter& painter, const Rect& screen) {
    auto previous = std::exchange(buffers, {});
    painter.Project(screen, screen);
    auto hardBatchesLeft = std::ranges::count_if(Overlay::Shown(), &OverlayBatch::hasHardEdges);
    for (const auto& batch : Overlay::Shown()) {
        // Tested before the batch is drawn: with soft, hard, soft batches the count is 1, 1, 0, so
        // the third is the first to be drawn after resolving.
        if (hardBatchesLeft == 0)
            painter.Resolve();
        hardBatchesLeft -= batch->hasHardEdges;

        // If there is no old buffer, the extracted node is empty and inserting it does nothing;
        // try_emplace then makes a new one. The keys own their batches, so a new batch cannot take
        // the address of one that still has a buffer here.
        buffers.insert(previous.extract(batch));
        const auto [entry, isNew] = buffers.try_emplace(batch);
        TriangleBuffer& buffer = entry->second;
        if (isNew) {
            buffer.Append(*batch);
            buffer.Flush();
        }
        painter.Clip(batch->clip.value_or(screen));
        painter.Draw(buffer, BrushFor(*batch));
    }
}

} // namespace Platform
