#pragma once

#include "ColoringScene/Buttons/AbstractButtonBehaviour.h"

namespace UI::ColoringScene {

/// Asks whether to wipe the picture, in the scene's restart dialog. A story's episodes cannot be started over.
class ButtonRestartBehaviour : public AbstractButtonBehaviour {
public:
    void OnButtonClick() override;

    /// Wipes the open picture, its state and preview, and opens it afresh. A scene without the dialog does so at once.
    static void RestartPicture();

private:
    void OnCreate() override;
};

} // namespace UI::ColoringScene
