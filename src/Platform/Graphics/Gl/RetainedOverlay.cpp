#include "Platform/Graphics/Gl/RetainedOverlay.h"

#include "Platform/Graphics/Material.h"
#include "Platform/Runtime/FrameTime.h"

#include <algorithm>

namespace Platform {

namespace {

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

Sampling RetainedOverlay::NeededSampling() {
    return std::ranges::any_of(Overlay::Shown(), &OverlayBatch::hasHardEdges) ? Sampling::Multiple : Sampling::Single;
}

void RetainedOverlay::Draw(Painter& painter, const Rect& screen) {
    auto previous = std::exchange(buffers, {});
    painter.Project(screen, screen);
    auto hardBatchesLeft = std::ranges::count_if(Overlay::Shown(), &OverlayBatch::hasHardEdges);
    for (const auto& batch : Overlay::Shown()) {
        if (hardBatchesLeft == 0)
            painter.Resolve();
        hardBatchesLeft -= batch->hasHardEdges;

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
