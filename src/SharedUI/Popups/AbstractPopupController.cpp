/*
 * Opens and closes a popup through Toggle(), which the window's own PopupClosed event runs too.
 */
#include "SharedUI/Popups/AbstractPopupController.h"

namespace UI {

void PopupOwner::Toggle() {
    CreateOrFlipWindow();
    PopupWindow->Owner().SetAsLastSibling();
    // The flip may just have hidden the window, and then OnPopupOpen() must not run.
    if (PopupWindow->ActiveAndEnabled())
        PopupWindow->OnPopupOpen();
}

void PopupOwner::CreateOrFlipWindow() {
    if (PopupWindow) {
        PopupWindow->Owner().SetActive(!PopupWindow->Owner().ActiveSelf());
        return;
    }
    PopupWindow = Platform::Instantiate(PopupTemplate, *PopupContainer);
    PopupWindow->PopupClosed.Add(this, &PopupOwner::Toggle);
}

} // namespace UI
