/*
 * Shows a fresh capture of the picture each time the dialog opens, and wires the start button to a
 * restart and the backdrop to a plain close.
 */
#include "ColoringScene/Dialogs/DialogRestartPicture.h"

#include "Coloring/Capture/PreviewGenerator.h"
#include "ColoringScene/Buttons/ButtonRestartBehaviour.h"
#include "Foundation/Utility/Extensions/Texture2DExtensions.h"

namespace UI::ColoringScene {

using namespace Platform;

void DialogRestartPicture::OnCreate() {
    AbstractPopupWindow::OnCreate();
    ButtonStartAgain->Clicked.Add(this, &DialogRestartPicture::StartAgain);
    Background->Clicked.Add(this, &DialogRestartPicture::OnPopupClosed);
}

void DialogRestartPicture::OnPopupOpen() {
    constexpr int PREVIEW_PIXELS = 512;
    const Handle<PreviewGenerator> generator = PreviewGenerator::Active();
    // Without an active generator the preview image stays unchanged, and the buttons work all the
    // same.
    if (!generator)
        return;
    PreviewImage->SetSprite(
        Utility::Extensions::Texture2DExtensions::ToSprite(generator->CapturePreview(PREVIEW_PIXELS)));
    PreviewImage->SetPreservesAspect(true);
}

void DialogRestartPicture::StartAgain() {
    // The dialog is closed first, and only then is the picture restarted.
    OnPopupClosed();
    ButtonRestartBehaviour::RestartPicture();
}

} // namespace UI::ColoringScene
