/*
 * Turns a graphic's triangles into an outline: a copy of each corner is pushed along its normal by
 * the radius and recoloured, then the untouched shape is appended. The setters mark the graphic
 * stale so that the change reaches the mesh.
 */
#include "SharedUI/Components/NormalizedOutline.h"

namespace UI::Components {

using namespace Platform;

void NormalizedOutline::SetEffectColor(Color value) {
    effectColor = value;
    MarkGraphicStale();
}

void NormalizedOutline::SetRadius(float value) {
    value = Clamp(value, 0, MAX_EFFECT_DISTANCE);
    if (Approximately(value, radius))
        return;
    radius = value;
    MarkGraphicStale();
}

void NormalizedOutline::SetUseGraphicAlpha(bool value) {
    useGraphicAlpha = value;
    MarkGraphicStale();
}

void NormalizedOutline::ModifyMesh(VertexStream& mesh) {
    const std::vector<GraphicVertex> shape = mesh.Triangles();
    std::vector<GraphicVertex> corners = shape;
    for (GraphicVertex& corner : corners) {
        Color32 color = effectColor;
        if (useGraphicAlpha)
            color.a = std::uint8_t(color.a * corner.color.a / 255);
        corner.position += corner.normal * radius;
        corner.color = color;
    }
    // Later triangles are drawn over earlier ones, so the shape goes last to cover the middle of
    // its copy.
    corners.insert(corners.end(), shape.begin(), shape.end());
    mesh.SetTriangles(corners);
}

} // namespace UI::Components
