/*
 * Passes a color to its image and moves its own box; positions are relative to the box's anchor,
 * not to the screen.
 */
#pragma once

#include "Platform/Toolkit/Drawing/ImageBox.h"

namespace UI::ColoringScene::ColorPicker {

/// A cursor of the color picker.
class ColorPickerIndicator : public Platform::BoxComponent {
public:
    Platform::Handle<Platform::ImageBox> Indicator;

    void SetColor(Platform::Color color) { Indicator->SetColor(color); }
    void UpdatePosition(Platform::Vec2 position) { OwnBox().SetAnchoredPosition(position); }
};

} // namespace UI::ColoringScene::ColorPicker
