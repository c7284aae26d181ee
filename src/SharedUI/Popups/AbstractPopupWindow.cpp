/*
 * Wires the close button to OnPopupClosed(), which raises PopupClosed unless overridden.
 */
#include "SharedUI/Popups/AbstractPopupWindow.h"

#include "Platform/Toolkit/Controls/Button.h"

namespace UI {

void AbstractPopupWindow::OnCreate() {
    CloseButton->Clicked.Add(this, &AbstractPopupWindow::OnPopupClosed);
}

} // namespace UI
