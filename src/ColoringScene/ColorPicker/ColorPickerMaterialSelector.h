#pragma once

#include "Platform/Toolkit/Controls/Toggle.h"
#include "Platform/Toolkit/Drawing/ImageBox.h"

namespace UI::ColoringScene::ColorPicker {

/// A toggle that shows the color being picked in one surface style.
class ColorPickerMaterialSelector : public Platform::Component {
public:
    Platform::Handle<Platform::ImageBox> image;
    Platform::Handle<Platform::ImageBox> outline;
    Platform::Handle<Platform::Box> rectTransform;
    Platform::Handle<Platform::Box> innerTransform;
    Platform::Handle<Platform::Toggle> toggle;
    Platform::Vec2 sizeCommon;
    Platform::Vec2 sizeSelected;
    /// The inner box's size as a fraction of the outer's.
    float borderWidthCommon = 1;
    float borderWidthSelected = 1;

    Platform::Event<int> MaterialSelected;

    void Init(int prototypeID, Platform::Handle<Platform::ToggleGroup> group,
              std::shared_ptr<Platform::Material> previewMaterial);
    [[nodiscard]] int ID() const { return id; }
    void SetIsOn(bool value) { toggle->SetIsOn(value); }
    void SetColor(Platform::Color color) { image->SetColor(color); }

private:
    void OnCreate() override;
    void OnToggled(bool isActive);

    int id = 0;
};

} // namespace UI::ColoringScene::ColorPicker
