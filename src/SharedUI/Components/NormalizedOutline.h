#pragma once

#include "Platform/Toolkit/Drawing/Graphic.h"

namespace UI::Components {

/// Draws a copy of its graphic behind it, with every vertex pushed out along its normal.
class NormalizedOutline : public Platform::MeshEffect {
public:
    static constexpr float MAX_EFFECT_DISTANCE = 600;

    [[nodiscard]] Platform::Color EffectColor() const { return effectColor; }
    void SetEffectColor(Platform::Color value);
    [[nodiscard]] float Radius() const { return radius; }
    void SetRadius(float value);
    [[nodiscard]] bool UseGraphicAlpha() const { return useGraphicAlpha; }
    void SetUseGraphicAlpha(bool value);

    void ModifyMesh(Platform::VertexStream& mesh) override;

private:
    Platform::Color effectColor{0, 0, 0, 0.5f};
    float radius = 10;
    bool useGraphicAlpha = true;
};

} // namespace UI::Components
