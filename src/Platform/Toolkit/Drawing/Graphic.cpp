/*
 * Keeps a graphic's mesh between frames and rebuilds it only when asked for after something
 * changed. Setters and modifiers mark it stale; CurrentMesh also notices a new rectangle, density
 * or atlas generation by itself, then has the subclass build and the enabled effects alter the
 * result.
 */
#include "Platform/Toolkit/Drawing/Graphic.h"

#include "Platform/Graphics/GlyphAtlas.h"
#include "Platform/Toolkit/Canvas.h"
#include "Platform/Toolkit/Inspection.h"

namespace Platform {

void Graphic::SetColor(Color value) {
    SetAndRebuild(color, value);
}

void Graphic::SetMaterial(std::shared_ptr<Material> value) {
    SetAndRebuild(material, value);
}

// Each enabled modifier gets the result of the one before, so their order matters. Nothing is
// cached here.
std::shared_ptr<Material> Graphic::DrawnMaterial() const {
    std::shared_ptr<Material> drawn = material;
    for (MaterialModifier* modifier : Owner().GetAll<MaterialModifier>())
        if (modifier->Enabled())
            drawn = modifier->ModifyMaterial(drawn);
    return drawn;
}

bool Graphic::HitTest(Vec2 screenPoint) const {
    return OwnBox().ContainsScreenPoint(screenPoint);
}

void Graphic::MarkMeshStale() {
    meshIsStale = true;
    Repaint();
}

const VertexStream& Graphic::CurrentMesh() {
    const Canvas* canvas = OwnBox().RootCanvas();
    const float density = canvas ? canvas->ScaleFactor() : 1;
    // Other graphics compare 0 with 0, so a new atlas generation rebuilds glyphs alone.
    const int atlasGeneration = IsGlyphs() ? GlyphAtlas::Generation() : 0;
    const Rect rect = OwnBox().LocalRect();
    if (!meshIsStale && builtRect == rect && pixelsPerUnit == density && builtAtlasGeneration == atlasGeneration)
        return builtMesh;

    ++ToolkitWork().meshes;
    // Recorded before BuildMesh, which reads the new density through PixelsPerUnit().
    meshIsStale = false;
    builtRect = rect;
    pixelsPerUnit = density;
    builtAtlasGeneration = atlasGeneration;
    builtMesh.Clear();
    BuildMesh(builtMesh);
    for (MeshEffect* effect : Owner().GetAll<MeshEffect>())
        if (effect->Enabled())
            effect->ModifyMesh(builtMesh);
    return builtMesh;
}

void GraphicModifier::MarkGraphicStale() const {
    if (Graphic* graphic = Owner().Get<Graphic>())
        graphic->MarkMeshStale();
}

} // namespace Platform
