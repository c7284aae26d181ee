#include "SharedUI/Skins/ColorSchemeSwitch.h"

#include "Platform/Toolkit/Controls/Toggle.h"

namespace UI::Skins {

void AbstractColorSchemeSwitch::UpdateColor(bool isOn) {
    ColorSwitcher().Code = isOn ? ActiveColor : NormalColor;
    ColorSwitcher().UpdateColors();
}

SwitchableBackgroundColor& AbstractColorSchemeSwitch::ColorSwitcher() const {
    return Owner().Require<SwitchableBackgroundColor>();
}

void SwitchableToggleColor::OnCreate() {
    AbstractColorSchemeSwitch::OnCreate();
    UpdateColor(Toggle->IsOn());
}

void SwitchableToggleColor::Subscribe() {
    Toggle->ValueChanged.Add(this, &SwitchableToggleColor::UpdateColor);
}

void SwitchableToggleColor::Unsubscribe() {
    if (Toggle)
        Toggle->ValueChanged.RemoveAll(this);
}

} // namespace UI::Skins
