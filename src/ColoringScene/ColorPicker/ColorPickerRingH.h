#pragma once

#include "Platform/Toolkit/Box.h"
#include "Platform/Toolkit/Pointer/PointerEvent.h"

namespace UI::ColoringScene::ColorPicker {

/// The ring of hues: 0 is at the bottom, and they rise counter-clockwise. Its node's graphic has the ring's material.
class ColorPickerRingH : public Platform::BoxComponent {
public:
    Platform::Event<float> HChanged;

    /// The inner radius as a fraction of the outer. Until it is set, the material keeps its own.
    [[nodiscard]] float Width() const { return width; }
    void SetWidth(float value);

    void ParseTouchEvent(const Platform::PointerEvent& event);

private:
    void OnCreate() override;

    float width = 0.5f;
    float activeWidth = 0;
};

} // namespace UI::ColoringScene::ColorPicker
