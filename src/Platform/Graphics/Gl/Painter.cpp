/*
 * Turns brushes and triangles into GL draw calls on one target at a time. Begin picks the target
 * and resets the clip and the count; Project must then set the mapping before anything is drawn,
 * as Begin leaves the old one. Resolve moves multisampled work to the plain pixels, and drawing
 * may go on there. Programs and textures stay on the device between targets.
 */
#include "Platform/Graphics/Gl/Painter.h"

#include "Platform/Assets/GpuTexture.h"
#include "Platform/Graphics/Gl/TriangleBuffer.h"

#include <GLES3/gl3.h>

namespace Platform {

namespace {

std::shared_ptr<const GpuTexture> PlainTexture(Color32 color) {
    auto texture = std::make_shared<GpuTexture>(Bitmap(1, 1, color));
    texture->SetFilter(TextureFilter::Point);
    return texture;
}

} // namespace

Painter::Painter() : white(PlainTexture(Color::White())), black(PlainTexture(Color::Black())) {
    // Expects premultiplied colors: the source is added as it is, and only what lies beneath is
    // scaled.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void Painter::Begin(const RenderTarget& target, Sampling sampling) {
    textures.Sweep();
    target.Bind(sampling);
    unresolved = sampling == Sampling::Multiple ? &target : nullptr;
    area = target.Area();
    drawCalls = 0;
    Clip(area);
}

void Painter::Resolve() {
    Clip(area);
    // Forgetting the target makes a second Resolve reset only the clip, so it cannot blit old
    // samples over newer drawing.
    if (const RenderTarget* target = std::exchange(unresolved, nullptr)) {
        target->Resolve();
        target->Bind(Sampling::Single);
    }
}

void Painter::Project(const Rect& source, const Rect& pixels) {
    const Vec2 scale = 2.0f * pixels.Size() / area.Size() / source.Size();
    toClip = {scale, 2.0f * pixels.Center() / area.Size() - 1.0f - source.Center() * scale};
}

void Painter::Clip(const Rect& pixels) {
    const Rect visible = pixels.Intersection(area);
    if (visible == area)
        return glDisable(GL_SCISSOR_TEST);
    const Vec2i min(RoundToInt(visible.x), RoundToInt(visible.y));
    // Rounds the edges, not the size, so neighbours share an edge: 10.4 to 20.6 becomes 10 to 21.
    // The lower bound of 0 is needed because glScissor rejects negative sizes.
    const Vec2i size = glm::max(Vec2i(RoundToInt(visible.Max().x), RoundToInt(visible.Max().y)) - min, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, size.x, size.y);
}

void Painter::Clear(Color color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Painter::Draw(const TriangleBuffer& triangles, const Brush& brush) {
    if (triangles.Empty())
        return;
    BindInput(brush);
    DrawWith(*brush.program, triangles, brush);
}

void Painter::Composite(const RenderTarget& layer, const TriangleBuffer& pieces) {
    // Replaces the projection, so a caller must call Project again before its next Draw.
    Project(area, area);
    layer.BindPixels();
    DrawWith(ShaderProgram::InterfaceImage(), pieces, {});
}

void Painter::DrawWith(const ShaderProgram& program, const TriangleBuffer& triangles, const Brush& brush) {
    // The program is compiled at its first use only; later calls find it in the map.
    programs.try_emplace(&program, program).first->second.Use(toClip, brush.phase, brush.material);
    (brush.opaque ? glDisable : glEnable)(GL_BLEND);
    triangles.Draw();
    ++drawCalls;
}

void Painter::BindInput(const Brush& brush) {
    switch (brush.program->input) {
    case ProgramInput::Nothing: return;
    case ProgramInput::GlyphAtlas: return textures.BindGlyphAtlas();
    case ProgramInput::Texture:
        // A missing texture must have no effect, whether the program adds its texture to the color or multiplies by it.
        const auto& neutral = brush.program->addsTexture ? black : white;
        return textures.Bind(brush.texture && !brush.texture->Pixels().Empty() ? brush.texture : neutral);
    }
}

} // namespace Platform
