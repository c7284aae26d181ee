#pragma once

#include "ColoringScene/ColorPicker/ColorPickerIndicator.h"
#include "ColoringScene/ColorPicker/ColorPickerRingH.h"
#include "ColoringScene/ColorPicker/ColorPickerTriangleSV.h"

namespace UI::ColoringScene::ColorPicker {

/// A ring of hues around a triangle of shades, each with a cursor. A drag stays with the part in which it began.
class ColorPickerHSV : public Platform::BoxComponent, public Platform::DragHandler, public Platform::ClickHandler {
public:
    /// The ring takes every touch beyond the root of this, times its inner radius.
    static constexpr float RING_SQR_DRAG_TRESHOLD = 0.7f;

    /// Anchored at the triangle's pivot.
    Platform::Handle<ColorPickerIndicator> CursorSV;
    /// Anchored at the picker's pivot.
    Platform::Handle<ColorPickerIndicator> CursorH;
    Platform::Handle<ColorPickerTriangleSV> SVTriangle;
    Platform::Handle<ColorPickerRingH> HRing;
    /// The ring's inner radius as a fraction of its outer.
    float hRingWidth = 0.8f;

    Platform::Event<Platform::Color> ColorChanged;

    [[nodiscard]] Platform::Color Color() const { return color; }
    void SetColor(Platform::Color value);
    /// Sets the color at the end of the frame, when the parts have their sizes.
    Platform::Routine UpdateInitialColor(Platform::Color newColor);
    void UpdateColorAsync(Platform::Color newColor) { StartRoutine(UpdateInitialColor(newColor)); }

    void OnDragBegin(const Platform::PointerEvent& event) override;
    void OnDrag(const Platform::PointerEvent& event) override;
    void OnDragEnd(const Platform::PointerEvent&) override { dragStarted = false; }
    void OnPointerClick(const Platform::PointerEvent& event) override;

private:
    void OnStart() override;
    void OnDisable() override { dragStarted = false; }

    void ChooseTarget(Platform::Vec2 screenPoint);
    void OnHChanged(float hue);
    void OnSVChanged(float saturation, float value);
    void Present(Platform::Color newColor);
    [[nodiscard]] Platform::Vec2 RingPosition() const;

    Platform::Color color = Platform::Color::White();
    /// Kept beside the color, since a gray has no hue and black no saturation.
    Platform::Color::Hsv hsv{0, 0, 1};
    bool dragStarted = false;
    bool hRingActive = false;
};

} // namespace UI::ColoringScene::ColorPicker
