/*
 * Turns a toggle's state into a look and an event: switching on raises MaterialSelected with the
 * prototype's id, while switching off just restores the common look.
 */
#include "ColoringScene/ColorPicker/ColorPickerMaterialSelector.h"

namespace UI::ColoringScene::ColorPicker {

using namespace Platform;

void ColorPickerMaterialSelector::OnCreate() {
    toggle->ValueChanged.Add(this, &ColorPickerMaterialSelector::OnToggled);
    // Called directly to lay out the unselected look, which raises no event.
    OnToggled(false);
}

void ColorPickerMaterialSelector::Init(int prototypeID, Handle<ToggleGroup> group,
                                       std::shared_ptr<Material> previewMaterial) {
    // Stored before the toggle joins its group, so that a selection from then on carries the right
    // id.
    id = prototypeID;
    image->SetMaterial(std::move(previewMaterial));
    toggle->SetGroup(group);
}

void ColorPickerMaterialSelector::OnToggled(bool isActive) {
    if (isActive)
        MaterialSelected.Raise(id);
    const Vec2 size = isActive ? sizeSelected : sizeCommon;
    rectTransform->SetSize(size);
    innerTransform->SetSize(size * (isActive ? borderWidthSelected : borderWidthCommon));
    outline->SetEnabled(isActive);
}

} // namespace UI::ColoringScene::ColorPicker
