#pragma once

#include "Coloring/Images/AbstractImage.h"
#include "ColoringScene/Buttons/AbstractButtonBehaviour.h"
#include "Core/Skins/ColorScheme.h"
#include "Platform/Toolkit/Drawing/Graphic.h"

namespace UI::ColoringScene {

/// Takes back the last step of a plain or matched picture, and is usable while there is one.
class ButtonUndoBehaviour : public AbstractButtonBehaviour {
public:
    Platform::Handle<ColoringBook::AbstractImage> Image;
    Platform::Handle<Platform::Graphic> ButtonIcon;
    Skins::ColorSchemeCode ColorEnabled = Skins::ColorSchemeCode::TEXT_DARK;
    Skins::ColorSchemeCode ColorDisabled = Skins::ColorSchemeCode::TEXT_MEDIUM;

    void OnButtonClick() override;

private:
    void OnStart() override { UpdateAppearance(); }
    void OnUpdate() override;
    void UpdateAppearance();

    bool cachedState = false;
};

} // namespace UI::ColoringScene
