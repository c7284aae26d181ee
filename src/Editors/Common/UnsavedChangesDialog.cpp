/*
 * Shows a question with three buttons and reports the answer. Each button goes through Choose,
 * which raises Chosen with its choice.
 */
#include "Editors/Common/UnsavedChangesDialog.h"

#include "Platform/Runtime/Format.h"
#include "Platform/Toolkit/Controls/Button.h"
#include "Platform/Toolkit/Drawing/Text.h"

namespace Editors {

using enum UnsavedChangesDialog::Choice;

void UnsavedChangesDialog::OnCreate() {
    saveButton->Clicked.Add(this, [this] { Choose(Save); });
    discardButton->Clicked.Add(this, [this] { Choose(Discard); });
    stayButton->Clicked.Add(this, [this] { Choose(Stay); });
}

void UnsavedChangesDialog::Ask(std::string_view documentName) {
    question->SetText(Platform::Format("Save the changes to {0} before closing?", documentName));
    Owner().SetActive(true);
}

void UnsavedChangesDialog::Choose(Choice choice) {
    // Hidden before the event is raised, so a listener that calls Ask again leaves the dialog
    // visible.
    Owner().SetActive(false);
    Chosen.Raise(choice);
}

} // namespace Editors
