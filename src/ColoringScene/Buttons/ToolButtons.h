#pragma once

#include "Coloring/Images/AbstractImage.h"
#include "Coloring/Tools/ColoringTools.h"
#include "ColoringScene/Buttons/AbstractButtonBehaviour.h"
#include "ColoringScene/Buttons/AidCounter.h"
#include "SharedUI/Components/NormalizedOutline.h"
#include "SharedUI/Skins/SwitchableBackgroundColor.h"

namespace UI::ColoringScene {

/// A button that switches a tool on and off, and changes its colors while the tool is in hand.
class AbstractToolButtonBehaviour : public AbstractButtonBehaviour {
public:
    Platform::Handle<Skins::SwitchableBackgroundColor> BackgroundImage;
    Platform::Handle<Skins::SwitchableBackgroundColor> IconImage;

    Skins::ColorSchemeCode NormalBackgroundColor = Skins::ColorSchemeCode::ACCENT_LIGHT;
    Skins::ColorSchemeCode ActiveBackgroundColor = Skins::ColorSchemeCode::BG;
    Skins::ColorSchemeCode NormalIconColor = Skins::ColorSchemeCode::BG;
    Skins::ColorSchemeCode ActiveIconColor = Skins::ColorSchemeCode::ACCENT_LIGHT;

protected:
    void OnStart() override;

    [[nodiscard]] virtual ColoringBook::AbstractColoringTool& Tool() const = 0;
    void ToggleTool();

private:
    void UpdateState();
    void UpdateAvailability();
};

/// The eyedropper.
class ButtonColorPickerBehaviour : public AbstractToolButtonBehaviour {
public:
    /// May be absent.
    Platform::Handle<UI::Components::NormalizedOutline> IconOutline;
    Skins::ColorSchemeCode OutlineColor = Skins::ColorSchemeCode::BG;

    void OnButtonClick() override;

private:
    void OnStart() override;
    [[nodiscard]] ColoringBook::AbstractColoringTool& Tool() const override;
};

/// The flood fill of pixel pictures, with the count of fills that are left. With none it offers a video for one more.
class ButtonFillBehaviour : public AbstractToolButtonBehaviour {
public:
    Platform::Handle<ColoringBook::AbstractImage> Image;
    AidCounter AvailableHintsCounter;

    static int FillsAvailable();
    static bool IsAvailable() { return FillsAvailable() > 0; }

    void OnButtonClick() override;

private:
    void OnStart() override;
    [[nodiscard]] ColoringBook::AbstractColoringTool& Tool() const override;

    void OnToolUsed();
    void UpdateCounter();
};

class ButtonStickerToolBehaviour : public AbstractButtonBehaviour {
public:
    void OnButtonClick() override;
};

} // namespace UI::ColoringScene
