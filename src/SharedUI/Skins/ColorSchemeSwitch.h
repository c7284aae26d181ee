#pragma once

#include "Platform/Scene/Node.h"
#include "SharedUI/Skins/SwitchableBackgroundColor.h"

namespace Platform {
class Toggle;
}

namespace UI::Skins {

/// Switches its node's graphic between two roles.
class AbstractColorSchemeSwitch : public Platform::Component {
public:
    using Requires = Platform::Components<SwitchableBackgroundColor>;

    ColorSchemeCode ActiveColor = ColorSchemeCode::ACCENT_LIGHT;
    ColorSchemeCode NormalColor = ColorSchemeCode::TEXT_MEDIUM;

    void UpdateColor(bool isOn);

protected:
    [[nodiscard]] SwitchableBackgroundColor& ColorSwitcher() const;

    void OnCreate() override { Subscribe(); }
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    void OnDestroy() override { Unsubscribe(); }
};

/// Follows a toggle.
class SwitchableToggleColor : public AbstractColorSchemeSwitch {
public:
    Platform::Handle<Platform::Toggle> Toggle;

protected:
    void OnCreate() override;
    void Subscribe() override;
    void Unsubscribe() override;
};

/// Follows what its owner tells it.
class ImageColorSwitcher : public AbstractColorSchemeSwitch {
public:
    void ToggleState(bool isOn) { UpdateColor(isOn); }

protected:
    void Subscribe() override {}
    void Unsubscribe() override {}
};

} // namespace UI::Skins
