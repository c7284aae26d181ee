/*
 * Gathers meshes into draw batches in screen space. Add moves a mesh's points to the screen, drops
 * the mesh if it lies outside its clip, and appends it to the batch that BatchFor picks or
 * inserts. The lists of batches and spans run in parallel, index for index, so whatever inserts
 * into one must insert into the other. Finish hands the batches over, replacing those that equal
 * an earlier one with that earlier object, and leaves both lists empty for the next round.
 */
#include "Platform/Toolkit/Drawing/Batcher.h"

#include "Platform/Graphics/GlyphAtlas.h"
#include "Platform/Toolkit/Drawing/Graphic.h"

#include <algorithm>

namespace Platform {

namespace {

bool Encloses(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

// Compares exactly and in order, so the same triangles added in another sequence do not count as
// alike. The cheap fields come first and usually settle it before the vertices are read.
bool DrawsAlike(const OverlayBatch& a, const OverlayBatch& b) {
    const auto same = [](const Vertex& v, const Vertex& w) {
        return v.position == w.position && v.uv == w.uv && v.color == w.color;
    };
    return a.texture == b.texture && a.material == b.material && a.clip == b.clip && a.hasHardEdges == b.hasHardEdges &&
           std::ranges::equal(a.vertices, b.vertices, same) && a.indices == b.indices;
}

} // namespace

void Batcher::Add(Graphic& graphic, const PaintState& state) {
    const VertexStream& mesh = graphic.CurrentMesh();
    if (mesh.indices.empty())
        return;
    Affine toScreen = graphic.Owner().LocalToWorld();
    if (graphic.IsGlyphs()) {
        // AddGlyphs put the quads on whole pixels relative to the local origin. An origin at 10.4
        // would shift every edge off the pixel grid, so it becomes 10.
        toScreen.origin = glm::round(toScreen.origin);
        Add(mesh, toScreen, state, {.isGlyphs = true});
    } else {
        Add(mesh, toScreen, state, {graphic.MainTexture(), graphic.DrawnMaterial(), false, graphic.HasHardEdges()});
    }
}

void Batcher::Add(const VertexStream& mesh, const Affine& toScreen, const PaintState& state, const Paint& paint) {
    points.clear();
    Vec2 min(INFINITY), max(-INFINITY);
    for (const GraphicVertex& vertex : mesh.vertices) {
        const Vec2 point = points.emplace_back(toScreen.Point(vertex.position));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    const Rect bounds = Rect::FromMinMax(min, max);
    // This comes before BatchFor, so that an unseen mesh neither starts a batch nor widens a span.
    // Without points the bounds are still inverted infinities, hence the test for that first.
    if (points.empty() || !bounds.Overlaps(state.clip))
        return;

    OverlayBatch& batch = BatchFor(bounds, state, paint);
    // Not part of what batches are matched by: one mesh with hard edges marks the whole batch.
    batch.hasHardEdges |= paint.hasHardEdges;
    // Taken before the vertices are appended. In a batch that holds 8 vertices, the mesh's index 2
    // becomes 10.
    const auto first = std::uint32_t(batch.vertices.size());
    // A plain shape has neither texture nor material, just like glyphs, so the two can share a
    // batch. Its uv is therefore replaced with the atlas's solid spot.
    const bool solid = !paint.texture && !paint.material && !paint.isGlyphs;
    const bool tinted = state.tint != Color::White();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const GraphicVertex& vertex = mesh.vertices[i];
        batch.vertices.push_back({points[i], solid ? GlyphAtlas::SOLID_UV : vertex.uv,
                                  tinted ? Color32(state.tint * vertex.color) : vertex.color});
    }
    for (const std::uint32_t index : mesh.indices)
        batch.indices.push_back(first + index);
}

std::vector<SortedBatch> Batcher::Finish(const std::vector<SortedBatch>& previous) {
    std::vector<SortedBatch> finished;
    for (auto& [sortOrder, batch] : batches) {
        // The search must precede the move below, which empties the batch. Sort order is not
        // compared; the entry takes the present one.
        const auto twin = std::ranges::find_if(
            previous, [&fresh = batch](const SortedBatch& old) { return DrawsAlike(*old.batch, fresh); });
        finished.push_back(
            {sortOrder, twin != previous.end() ? twin->batch : std::make_shared<const OverlayBatch>(std::move(batch))});
    }
    batches.clear();
    spans.clear();
    return finished;
}

OverlayBatch& Batcher::BatchFor(const Rect& bounds, const PaintState& state, const Paint& paint) {
    // Each call costs the driver far more than its few triangles, so a mesh goes as far back as it can: past batches
    // that it does not overlap, which it may as well be drawn under. A short look back finds the rows of buttons and
    // labels that an interface is made of.
    constexpr std::size_t LOOK_BACK = 16;
    std::size_t place = batches.size();
    for (std::size_t i = batches.size(); i > 0 && batches.size() - i < LOOK_BACK; --i) {
        auto& [sortOrder, batch] = batches[i - 1];
        // Meshes never move past a batch of another sort order.
        if (sortOrder != state.sortOrder)
            break;
        // A mesh that neither mask cuts may as well be drawn with the other one.
        const bool masksAgree =
            batch.clip == state.clip || (Encloses(*batch.clip, bounds) && Encloses(state.clip, bounds));
        // Tested before the overlap below: a mesh may join a batch that it overlaps, because its
        // triangles are appended and so still land on top. The batch keeps its own clip, which is
        // harmless when both clips enclose the mesh.
        if (masksAgree && batch.texture == paint.texture && batch.material == paint.material) {
            spans[i - 1] = Rect::FromMinMax(glm::min(spans[i - 1].Min(), bounds.Min()),
                                            glm::max(spans[i - 1].Max(), bounds.Max()));
            return batch;
        }
        // Going further back would draw the mesh under something that it should cover.
        if (spans[i - 1].Overlaps(bounds))
            break;
        place = i - 1;
    }
    // Same place in both lists, to keep them parallel. The returned reference holds only until the
    // next insertion.
    spans.insert(spans.begin() + std::ptrdiff_t(place), bounds);
    return batches
        .emplace(batches.begin() + std::ptrdiff_t(place), state.sortOrder,
                 OverlayBatch{{}, paint.texture, paint.material, state.clip})
        ->second;
}

} // namespace Platform
