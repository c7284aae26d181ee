#pragma once

#include "ColoringScene/ColorPicker/ColorPickerHSV.h"
#include "ColoringScene/ColorPicker/ColorPickerMaterial.h"
#include "Platform/Toolkit/Controls/Button.h"
#include "SharedUI/Popups/AbstractPopupController.h"

namespace UI::ColoringScene {

/// Makes, changes or deletes the own color that the hub names as CustomisedColor. It opens on the active color.
class DialogColorCustomisation : public AbstractPopupWindow {
public:
    Platform::Handle<Platform::Button> Background;
    Platform::Handle<Platform::Button> ApplyButton;
    Platform::Handle<Platform::Button> DeleteButton;
    Platform::Handle<ColorPicker::ColorPickerHSV> ColorCustomisation;
    Platform::Handle<ColorPicker::ColorPickerMaterial> MaterialCustomisation;

    void OnPopupOpen() override;

private:
    void OnCreate() override;
    void ButtonApplyClicked();
    void ButtonDeleteClicked();
};

class ColorCustomisationController : public AbstractPopupController<ColorCustomisationController> {};

/// Marks the image on which the pickers lie.
class ColorCustomisationWidgetBehaviour : public Platform::Component {
public:
    using Requires = Platform::Components<Platform::ImageBox>;
};

} // namespace UI::ColoringScene
