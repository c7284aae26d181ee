#pragma once

#include "Core/Skins/ColorScheme.h"
#include "Platform/Runtime/Color.h"
#include "Platform/Scene/Component.h"

namespace UI::Skins {

/// The color of a role in the app's skin.
Platform::Color ColorOf(ColorSchemeCode code);

/// Colors its node's graphic by role. After changing `Code` or `Opacity`, call UpdateColors().
class SwitchableBackgroundColor : public Platform::Component {
public:
    explicit SwitchableBackgroundColor(ColorSchemeCode code = ColorSchemeCode::BG, float opacity = 1)
        : Code(code), Opacity(opacity) {}

    ColorSchemeCode Code;
    float Opacity;

    static const ColorScheme& Colors();

    /// Leaves the graphic alone unless the role's color or the opacity differs from what was last applied.
    void UpdateColors();

private:
    void OnCreate() override { UpdateColors(); }
    void OnStart() override;

    Platform::Color activeColor;
    float activeOpacity = 0;
};

/// Colors its node's image with a pale variant of a role's color.
class SwitchableBackgroundColorWithSaturation : public Platform::Component {
public:
    explicit SwitchableBackgroundColorWithSaturation(ColorSchemeCode code = ColorSchemeCode::BG, float saturation = 1)
        : Code(code), saturation(saturation) {}

    ColorSchemeCode Code;
    float saturation; ///< 1 keeps the role's color, and 0 gives white.

    static const ColorScheme& Colors() { return SwitchableBackgroundColor::Colors(); }

    void UpdateColors();
    [[nodiscard]] float CalculateColorValue(float colorValue) const { return 1 - (1 - colorValue) * saturation; }
    [[nodiscard]] Platform::Color ChangeColor(Platform::Color originColor) const;

private:
    void OnCreate() override { UpdateColors(); }
    void OnStart() override;

    Platform::Color activeColor;
};

} // namespace UI::Skins
