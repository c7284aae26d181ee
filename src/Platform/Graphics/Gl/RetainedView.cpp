/*
 * Keeps the triangles of a draw list in batches on the device and brings them up to date slot by
 * slot. Update first settles which area and scale are covered, then synchronizes the changed slots
 * and those that entered or left that area, and finally flushes every batch for Draw. Each slot
 * has a place that points at its batch and piece. Build bakes world positions and tints into the
 * vertices, so a change of filter, glyph atlas or material revision discards everything.
 */
#include "Platform/Graphics/Gl/RetainedView.h"

#include "Platform/Graphics/GlyphAtlas.h"
#include "Platform/Graphics/Renderer.h"
#include "Platform/Scene/Node.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

/// On each side, as a share of the view. A wider one means fewer passes over the scene but more to draw.
constexpr float VIEW_MARGIN = 0.08f;
// A factor in both directions: a view built at 100 pixels per unit serves from about 83 to 120.
constexpr float TOLERATED_ZOOM = 1.2f;
constexpr float SMALLEST_LINE_PIXELS = 3.5f;

// Adding 127 rounds to the nearest value: 200 * 150 gives 30127 / 255 = 118, where plain division
// would give 117. A factor of 255 leaves the other channel unchanged.
std::uint8_t MultiplyChannels(std::uint8_t a, std::uint8_t b) {
    return std::uint8_t((a * b + 127) / 255);
}

Color32 Shade(Shader::Colors colors, Color32 tint, Color32 vertex) {
    if (colors != Shader::Colors::Both)
        return colors == Shader::Colors::Tint ? tint : vertex;
    return {MultiplyChannels(tint.r, vertex.r), MultiplyChannels(tint.g, vertex.g), MultiplyChannels(tint.b, vertex.b),
            MultiplyChannels(tint.a, vertex.a)};
}

// An empty tag never matches, so renderers whose shader has none keep it under a replacing filter.
const Shader& ShaderFor(const Renderer& renderer, const CameraFilter& filter) {
    const Shader& own = renderer.Shader();
    return filter.replacementShader && !own.tag.empty() && own.tag == filter.replacementTag ? *filter.replacementShader
                                                                                            : own;
}

// Programs that take no texture of their own get null, so that their renderers share a batch
// whatever textures they carry.
std::shared_ptr<const GpuTexture> TextureFor(const Renderer& renderer, const ShaderProgram& program) {
    if (program.input != ProgramInput::Texture)
        return nullptr;
    std::shared_ptr<GpuTexture> own = renderer.OwnTexture();
    return own || !renderer.Material() ? own : renderer.Material()->MainTexture();
}

} // namespace

void RetainedView::Update(const Viewpoint& newViewpoint, std::span<const DrawList::Entry> entries,
                          std::span<const int> changed) {
    // The reset also sets coveredScale to 0, which makes Covers fail, so that Reframe below fills
    // the emptied places again.
    if (IsOutdated(newViewpoint.filter)) {
        *this = {};
        atlasGeneration = GlyphAtlas::Generation();
    }
    const bool moved = !Covers(newViewpoint);
    viewpoint = newViewpoint;
    if (moved) {
        // A view of 100 by 50 units gets margins of 8 and 4 on each side and so covers 116 by 58.
        const Vec2 margin = viewpoint.world.Size() * VIEW_MARGIN;
        covered = Rect::FromMinMax(viewpoint.world.Min() - margin, viewpoint.world.Max() + margin);
        coveredScale = viewpoint.PixelsPerUnit();
    }

    places.resize(entries.size());
    // This needs the new covered area and scale, as Wants tests against them.
    for (const int slot : changed)
        Synchronize(places[slot], entries[slot]);
    if (moved)
        Reframe(entries);

    // Every placed piece has at least one index, so no place can still point to a batch that
    // counts as empty.
    std::erase_if(batches, [](const auto& entry) { return entry.second.Empty(); });
    // A count of 1 means that only this map still holds the material. Its entry would otherwise
    // keep it alive.
    std::erase_if(bakedRevisions, [](const auto& entry) { return entry.first.use_count() == 1; });
    for (auto& [key, batch] : batches) {
        if (batch.IsFragmented())
            Refill(batch, entries);
        batch.Flush();
    }
}

void RetainedView::Draw(Painter& painter, Sampling neededAfterwards) const {
    painter.Project(viewpoint.world, viewpoint.pixels);
    // Highlights in the world move with the view, not with the time, so a still picture needs no frames.
    const Vec2 eye = viewpoint.world.Center();
    const float phase = 0.08f * (eye.x + eye.y) + 0.5f * std::log(std::abs(viewpoint.world.height));
    const auto hasHardEdges = [](const auto& entry) { return !entry.first.program->smoothsItsEdges; };
    // The map's order is the drawing order: by queue, then opaque before blended, then by program
    // and texture. Once no hard edges remain from here on, the picture can be resolved before the
    // rest is drawn.
    for (auto next = batches.begin(); next != batches.end(); ++next) {
        if (neededAfterwards == Sampling::Single && std::none_of(next, batches.end(), hasHardEdges))
            painter.Resolve();
        const auto& [key, batch] = *next;
        painter.Clip(viewpoint.pixels);
        painter.Draw(batch, {.program = key.program, .texture = key.texture, .opaque = !key.blended, .phase = phase});
    }
}

bool RetainedView::IsOutdated(const CameraFilter& filter) const {
    return filter != viewpoint.filter || atlasGeneration != GlyphAtlas::Generation() ||
           std::ranges::any_of(bakedRevisions,
                               [](const auto& entry) { return entry.first->Revision() != entry.second; });
}

bool RetainedView::Covers(const Viewpoint& other) const {
    const float scale = other.PixelsPerUnit();
    return covered.Contains(other.world.Min()) && covered.Contains(other.world.Max()) &&
           scale < coveredScale * TOLERATED_ZOOM && scale > coveredScale / TOLERATED_ZOOM;
}

// Uses the covered area and scale, not the current view's, so the answer for an unchanged entry
// holds until the next reframing. A slot without a renderer is never wanted, which lets
// Synchronize dereference the pointer.
bool RetainedView::Wants(const DrawList::Entry& entry) const {
    const Rect& box = entry.bounds;
    return entry.renderer && (viewpoint.filter.layerMask >> entry.layer & 1) && box.x < covered.x + covered.width &&
           box.x + box.width > covered.x && box.y < covered.y + covered.height && box.y + box.height > covered.y &&
           !(entry.isText && box.height * coveredScale < SMALLEST_LINE_PIXELS);
}

// Entries that stay wanted keep their triangles untouched, since these are in world coordinates.
void RetainedView::Reframe(std::span<const DrawList::Entry> entries) {
    for (std::size_t slot = 0; slot < entries.size(); ++slot)
        if (Wants(entries[slot]) != (places[slot].batch != nullptr))
            Synchronize(places[slot], entries[slot]);
}

void RetainedView::Refill(TriangleBuffer& batch, std::span<const DrawList::Entry> entries) {
    batch.Clear();
    for (std::size_t slot = 0; slot < entries.size(); ++slot)
        if (places[slot].batch == &batch) {
            // The old piece went with Clear. If the place were kept, Synchronize would rewrite or
            // erase a piece that no longer exists.
            places[slot] = {};
            Synchronize(places[slot], entries[slot]);
        }
}

void RetainedView::Synchronize(Place& place, const DrawList::Entry& entry) {
    TriangleBuffer* batch = Wants(entry) ? Build(*entry.renderer) : nullptr;
    // Rewriting in place needs a flushed piece, which pieces of earlier updates are, since Update
    // ends by flushing. If the batch or the size differs, the old piece is erased and a new one
    // appended.
    if (batch && batch == place.batch && place.piece.Fits(scratch))
        return batch->Rewrite(place.piece, scratch);
    if (place.batch)
        place.batch->Erase(place.piece);
    place = batch ? Place{batch, batch->Append(scratch)} : Place();
}

TriangleBuffer* RetainedView::Build(const Renderer& renderer) {
    scratch.Clear();
    renderer.Build(scratch);
    if (scratch.indices.empty())
        return nullptr;

    const Shader& shader = ShaderFor(renderer, viewpoint.filter);
    const std::shared_ptr<Material>& material = renderer.Material();
    // Keeps the revision recorded first: other vertices may still be baked with it, and IsOutdated
    // must notice when the material has moved on.
    if (material)
        bakedRevisions.try_emplace(material, material->Revision());
    const Color32 tint = renderer.Color() ? *renderer.Color() : Color32(material ? material->Color() : Color::White());

    // A program that does not keep opacity is blended even with opaque vertices; otherwise a
    // single vertex with alpha below 255 is enough.
    bool blended = !shader.program->keepsOpacity;
    const Affine& toWorld = renderer.Owner().LocalToWorld();
    for (Vertex& vertex : scratch.vertices) {
        vertex.position = toWorld.Point(vertex.position);
        vertex.color = Shade(shader.colors, tint, vertex.color);
        blended |= vertex.color.a < 255;
    }
    const int queue = material ? material->Queue() : shader.queue;
    // Creates the batch at first use. Places may hold the pointer because a std::map does not move
    // its elements when others come or go.
    return &batches[{queue, blended, shader.program, TextureFor(renderer, *shader.program)}];
}

} // namespace Platform
