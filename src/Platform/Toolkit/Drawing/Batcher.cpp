#include "Platform/Toolkit/Drawing/Batcher.h"

#include "Platform/Graphics/GlyphAtlas.h"
#include "Platform/Toolkit/Drawing/Graphic.h"

#include <algorithm>

namespace Platform {

namespace {

bool Encloses(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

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
    if (points.empty() || !bounds.Overlaps(state.clip))
        return;

    OverlayBatch& batch = BatchFor(bounds, state, paint);
    batch.hasHardEdges |= paint.hasHardEdges;
    const auto first = std::uint32_t(batch.vertices.size());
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
        const auto twin = std::ranges::find_if(
            previous, [&fresh = batch](const SortedBatch& old) { return DrawsAlike(*old.batch, fresh); });
        finished.push_back(
            {sortOrder, twin != previous.end() ? twin->batch : std::make_shared<const OverlayBatch>(std::move(batch))});
    }
    batches.clear();
    return finished;
}

OverlayBatch& Batcher::BatchFor(const Rect& bounds, const PaintState& state, const Paint& paint) {
    if (!batches.empty()) {
        // A mesh that neither mask cuts may as well be drawn under the other one.
        auto& [sortOrder, last] = batches.back();
        const bool masksAgree =
            last.clip == state.clip || (Encloses(*last.clip, bounds) && Encloses(state.clip, bounds));
        if (masksAgree && sortOrder == state.sortOrder && last.texture == paint.texture &&
            last.material == paint.material)
            return last;
    }
    return batches.emplace_back(state.sortOrder, OverlayBatch{{}, paint.texture, paint.material, state.clip}).second;
}

} // namespace Platform
