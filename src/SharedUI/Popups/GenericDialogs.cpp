/*
 * Connects the buttons of the generic dialogs to the methods that raise their events.
 */
#include "SharedUI/Popups/GenericDialogs.h"

#include "Platform/Toolkit/Controls/Button.h"

namespace UI {

void DialogGenericOk::OnCreate() {
    yesButton->Clicked.Add(this, &DialogGenericOk::OnValueReceived);
}

void DialogGenericYesNo::OnCreate() {
    yesButton->Clicked.Add(this, [this] { OnValueReceived(true); });
    noButton->Clicked.Add(this, [this] { OnValueReceived(false); });
}

void DialogGenericYesNoDetails::OnCreate() {
    // The base wires yes and no; without this call only the details button would answer.
    DialogGenericYesNo::OnCreate();
    detailsButton->Clicked.Add(this, &DialogGenericYesNoDetails::OnDetailsRequired);
}

} // namespace UI
