#pragma once

#include "ColoringScene/Buttons/AbstractButtonBehaviour.h"

namespace UI::ColoringScene {

/// Saves the picture to the device's gallery.
class ButtonSaveBehaviour : public AbstractButtonBehaviour {
public:
    void OnButtonClick() override;

private:
    void OnCreate() override;
};

/// Hands the picture to the share sheet.
class ButtonShareBehaviour : public AbstractButtonBehaviour {
public:
    bool enabledOnIOS = false;
    bool enabledOnAndroid = false;

    void OnButtonClick() override;

private:
    void OnCreate() override;
};

} // namespace UI::ColoringScene
