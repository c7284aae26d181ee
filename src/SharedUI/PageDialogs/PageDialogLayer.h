#pragma once

#include "Platform/Toolkit/Drawing/ImageBox.h"
#include "SharedUI/Popups/DialogLayer.h"

namespace UI {

/// Dims the menu behind a dialog that says why a picture did not open. The dialogs are kept and used again.
class PageDialogLayer : public DialogLayer {
public:
    Platform::Handle<Platform::ImageBox> BackgroundImage;

protected:
    void ShowDialog(Platform::Component& dialog) {
        BackgroundImage->SetColor({0, 0, 0, 0.5f});
        SetLayerShown(true);
        dialog.Owner().SetActive(true);
    }

    void HideDialog(Platform::Component& dialog) {
        SetLayerShown(false);
        dialog.Owner().SetActive(false);
    }
};

} // namespace UI
