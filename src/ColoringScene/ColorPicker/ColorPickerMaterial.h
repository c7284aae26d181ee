#pragma once

#include "ColoringScene/ColorPicker/ColorPickerMaterialSelector.h"
#include "Platform/Runtime/OrderedMap.h"
#include "Platform/Scene/Template.h"

#include <string>

namespace UI::ColoringScene::ColorPicker {

/// A row of toggles, one for each surface style that an own color can have.
class ColorPickerMaterial : public Platform::Component {
public:
    Platform::Template<ColorPickerMaterialSelector> materialSelectorTemplate;
    Platform::Handle<Platform::ToggleGroup> toggleGroup;
    Platform::Handle<Platform::Node> selectorsContainer;

    /// The id of the chosen prototype.
    [[nodiscard]] int Material() const { return material; }
    /// At the end of the frame, chooses the style of that palette entry or own color.
    void UpdateSelectionAsync(int materialID) { StartRoutine(SelectAtEndOfFrame(materialID)); }
    void UpdatePreviewColor(Platform::Color color);

private:
    void OnStart() override;
    Platform::Routine SelectAtEndOfFrame(int materialID);
    void SelectStyleOf(int materialID);
    void UpdateSelectedMaterial(int prototypeID) { material = prototypeID; }

    /// By shader name.
    Platform::OrderedMap<std::string, Platform::Handle<ColorPickerMaterialSelector>> selectors;
    int material = 0;
};

} // namespace UI::ColoringScene::ColorPicker
