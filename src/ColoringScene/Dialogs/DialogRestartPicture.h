#pragma once

#include "Platform/Toolkit/Controls/Button.h"
#include "Platform/Toolkit/Drawing/ImageBox.h"
#include "SharedUI/Popups/AbstractPopupController.h"

namespace UI::ColoringScene {

/// Asks before the open picture is wiped, and shows it as it is now. Only its start button wipes it; the close button
/// (the back key's), the backdrop and the scene's end leave every file as it was.
class DialogRestartPicture : public AbstractPopupWindow {
public:
    Platform::Handle<Platform::ImageBox> PreviewImage;
    Platform::Handle<Platform::Button> ButtonStartAgain;
    Platform::Handle<Platform::Button> Background;

    void OnPopupOpen() override;

private:
    void OnCreate() override;
    void StartAgain();
};

class RestartPictureController : public AbstractPopupController<RestartPictureController> {};

} // namespace UI::ColoringScene
