/*
 * Keeps one dialog of each of three kinds and brings them up through a single template method.
 * Show() makes a dialog on first use, ties its close event to HideDialog(), and only shows it from
 * then on.
 */
#pragma once

#include "Platform/Scene/Template.h"
#include "SharedUI/PageDialogs/PageDialogLayer.h"
#include "SharedUI/PageDialogs/StoriesInfoDialogs.h"

namespace UI {

/// Answers a tap on an episode that cannot be opened now.
class StoriesInfoDialogController : public PageDialogLayer {
public:
    Platform::Template<StoriesInfoClosePageDialogBehaviour> ClosePageTemplate;
    Platform::Template<StoriesInfoWaitDayDialogBehaviour> WaitDayTemplate;
    Platform::Template<StoriesInfoExpirationDialogBehaviour> ExpirationTemplate;

    void InitClosePageDialog() { Show(closePageDialog, ClosePageTemplate); }
    void InitWaitDayDialog(Platform::TimeSpan timeLeft);
    void InitExpirationDialog() { Show(expirationDialog, ExpirationTemplate); }

private:
    void OnCreate() override;

    // Takes the handle by reference, so that the new dialog is stored in the member and found
    // again next time.
    template <class Dialog>
    void Show(Platform::Handle<Dialog>& dialog, const Platform::Template<Dialog>& dialogTemplate) {
        if (!dialog) {
            dialog = Platform::Instantiate(dialogTemplate, Owner());
            // Subscribed only when the dialog is made, since doing so at each showing would pile
            // up handlers. The lambda copies the handle, and can do so only after the assignment
            // above.
            dialog->OnCloseDialog.Add(this, [this, dialog] { HideDialog(*dialog); });
        }
        ShowDialog(*dialog);
    }

    // Each is empty until its dialog is first shown.
    Platform::Handle<StoriesInfoClosePageDialogBehaviour> closePageDialog;
    Platform::Handle<StoriesInfoWaitDayDialogBehaviour> waitDayDialog;
    Platform::Handle<StoriesInfoExpirationDialogBehaviour> expirationDialog;
};

} // namespace UI
