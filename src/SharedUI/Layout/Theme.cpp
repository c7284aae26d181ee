#include "SharedUI/Layout/Theme.h"

#include "Platform/Runtime/Math.h"
#include "SharedUI/Skins/SwitchableBackgroundColor.h"

namespace UI::Theme {

using Platform::Color;
using Platform::Lerp;
using Skins::ColorOf;
using enum Skins::ColorSchemeCode;

Color Paper() {
    return ColorOf(BG);
}

Color TextDark() {
    return ColorOf(TEXT_DARK);
}

Color TextMedium() {
    return ColorOf(TEXT_MEDIUM);
}

Color TextLight() {
    return ColorOf(TEXT_LIGHT);
}

Color Accent() {
    return ColorOf(ACCENT_LIGHT);
}

Color AccentDark() {
    return ColorOf(ACCENT_DARK);
}

Color Surface() {
    return TextLight();
}

Color Line() {
    // The paper laid over itself keeps its hue, where gray alone would look cold on it.
    return Lerp(Paper() * Paper(), TextMedium(), 0.12f);
}

Color AccentPale() {
    return Lerp(Surface(), Accent(), 0.14f);
}

Color Shade() {
    return TextDark().WithAlpha(0.55f);
}

} // namespace UI::Theme
