#include "SharedUI/Settings/ToggleWithLabel.h"

#include "Platform/Toolkit/Controls/Toggle.h"
#include "Platform/Toolkit/Drawing/ImageBox.h"
#include "Platform/Toolkit/Drawing/Text.h"
#include "SharedUI/Skins/SpriteSwitcher.h"

namespace UI {

void AbstractToggleWithLabelBehaviour::OnCreate() {
    ToggleButton = Owner().Require<Platform::Toggle>();
    ToggleButtonSprite = Owner().Require<Platform::ImageBox>();
    ToggleButton->ValueChanged.Add(this, &AbstractToggleWithLabelBehaviour::Toggle);
}

void AbstractToggleWithLabelBehaviour::UpdateState() {
    const bool isOn = GetUpdatedState();
    ToggleButton->SetIsOn(isOn);
    ToggleButtonSpriteAndLabel(isOn);
}

void AbstractToggleWithLabelBehaviour::Toggle(bool isActive) {
    OnStateChanged(isActive);
    ToggleButtonSpriteAndLabel(ToggleButton->IsOn());
}

void AbstractToggleWithLabelBehaviour::ToggleButtonSpriteAndLabel(bool isOn) {
    ToggleButtonSprite->SetSprite(isOn ? SpriteOn : SpriteOff);
    LabelText->SetText(isOn ? OnText : OffText);
}

void ToggleWithLabel::ToggleVisibility(bool isVisible) {
    LabelText->SetEnabled(isVisible);
    ToggleButton->SetEnabled(isVisible);
    ToggleButtonSprite->SetEnabled(isVisible);
}

void ToggleWithLabelForPixels::ToggleButtonSpriteAndLabel(bool isOn) {
    ToggleWithLabel::ToggleButtonSpriteAndLabel(isOn);
    if (Skins::SpriteSwitcher::IsPixelSkinActive())
        ToggleButtonSprite->SetSprite(isOn ? PixelSpriteOn : PixelSpriteOff);
}

} // namespace UI
