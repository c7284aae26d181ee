#include "SharedUI/Skins/SwitchableBackgroundColor.h"

#include "Core/ApplicationSupport/ApplicationSettingsProvider.h"
#include "Platform/Toolkit/Drawing/ImageBox.h"

namespace UI::Skins {

using namespace Platform;

namespace {

bool LookAlike(Color a, Color b) {
    const Color d = a - b;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

} // namespace

Color ColorOf(ColorSchemeCode code) {
    return SwitchableBackgroundColor::Colors().At(code);
}

const ColorScheme& SwitchableBackgroundColor::Colors() {
    return ApplicationSupport::ApplicationSettingsProvider::ColorScheme();
}

void SwitchableBackgroundColor::UpdateColors() {
    const Color color = ColorOf(Code);
    if (LookAlike(color, activeColor) && Approximately(Opacity, activeOpacity))
        return;
    if (Graphic* graphic = Owner().Get<Graphic>())
        graphic->SetColor(color.WithAlpha(Opacity));
    activeColor = color;
    activeOpacity = Opacity;
}

void SwitchableBackgroundColor::OnStart() {
    if (const Graphic* graphic = Owner().Get<Graphic>()) {
        activeColor = graphic->GetColor();
        activeOpacity = activeColor.a;
    }
    UpdateColors();
}

void SwitchableBackgroundColorWithSaturation::UpdateColors() {
    const Color color = ChangeColor(ColorOf(Code));
    ImageBox* image = Owner().Get<ImageBox>();
    if (!image || LookAlike(color, activeColor))
        return;
    image->SetColor(color);
    activeColor = color;
}

Color SwitchableBackgroundColorWithSaturation::ChangeColor(Color originColor) const {
    return {CalculateColorValue(originColor.r), CalculateColorValue(originColor.g), CalculateColorValue(originColor.b)};
}

void SwitchableBackgroundColorWithSaturation::OnStart() {
    if (const ImageBox* image = Owner().Get<ImageBox>())
        activeColor = image->GetColor();
    UpdateColors();
}

} // namespace UI::Skins
