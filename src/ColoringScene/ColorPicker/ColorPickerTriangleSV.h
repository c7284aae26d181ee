#pragma once

#include "Platform/Toolkit/Pointer/PointerEvent.h"
#include "SharedUI/Components/Shapes.h"

namespace UI::ColoringScene::ColorPicker {

/// The shades of one hue: pure at the apex, white at the lower left and black at the lower right. Its box is square.
class ColorPickerTriangleSV : public Platform::BoxComponent, public Platform::HoverHandler {
public:
    using Requires = Platform::Components<UI::Components::UITriangle>;

    Platform::Event<float /*saturation*/, float /*value*/> SVChanged;

    [[nodiscard]] float Hue() const { return hue; }
    void SetHue(float value);

    /// A pointer outside the triangle is held on its edge. Black has no saturation of its own, and keeps the one given.
    void ParseTouchEvent(const Platform::PointerEvent& event, float presentSaturation);
    /// Where a shade lies, in local coordinates.
    [[nodiscard]] Platform::Vec2 PositionOf(float saturation, float value) const;

    void OnPointerEnter(const Platform::PointerEvent&) override { pointerOverPicker = true; }
    void OnPointerExit(const Platform::PointerEvent&) override { pointerOverPicker = false; }

private:
    [[nodiscard]] Platform::Vec2 HeldOnEdge(Platform::Vec2 point) const;

    float hue = 0;
    float activeHue = -1;
    bool pointerOverPicker = false;
};

} // namespace UI::ColoringScene::ColorPicker
