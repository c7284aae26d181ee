/*
 * Shows one palette entry as a swatch with its color and id, and passes on what the user does to
 * it. A right click raises OnCustomColor with the id, while OnDelete hands out the delete button's
 * own event, which carries no id.
 */
#include "Editors/Common/EditorColorSelector.h"

#include "Platform/Toolkit/Toolkit.h"
#include "SharedUI/Layout/Theme.h"

namespace NumberedEditor::UI {

using namespace Platform;

void EditorColorSelector::OnCreate() {
    color = button->Tints().normal;
    ColorSprite = Owner().Require<ImageBox>();
    button->RightClicked.Add(this, [this] { OnCustomColor.Raise(ID()); });
}

Event<>& EditorColorSelector::OnDelete() const {
    return buttonDelete->Clicked;
}

void EditorColorSelector::SetSelection(bool selectionEnabled) {
    selected = selectionEnabled;
    Owner().SetLocalScale(selected ? SelectedScaleFactor : Vec2(1));
}

void EditorColorSelector::SetColor(Platform::Color newColor) {
    // Above this grayscale the number is written in the dark ink, otherwise in the light one:
    // white (1) gets dark text, black (0) light text.
    constexpr float LIGHT = 0.55f;
    StoreColor(newColor);
    ColorSprite->SetColor(newColor);
    labelId->SetText(std::to_string(ID()));
    labelId->SetColor(newColor.Grayscale() > LIGHT ? ::UI::Theme::TextDark() : ::UI::Theme::TextLight());
}

void EditorColorSelector::SetMaterial(std::shared_ptr<Material> material) {
    // A null material leaves the sprite with the one it has.
    if (material)
        ColorSprite->SetMaterial(std::move(material));
}

void EditorColorSelector::SetPaletteTypeState(Platform::Color tint, std::string_view text) {
    buttonRollPaletteType->Owner().Require<Graphic>().SetColor(tint);
    labelRollPaletteType->SetText(text);
}

} // namespace NumberedEditor::UI
