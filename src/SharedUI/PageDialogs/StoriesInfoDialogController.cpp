/*
 * Leads three hub events to the three story dialogs, of which only the waiting one is given data.
 */
#include "SharedUI/PageDialogs/StoriesInfoDialogController.h"

#include "Core/Game/GameManager.h"

namespace UI {

void StoriesInfoDialogController::OnCreate() {
    Game::HubEvents& hub = Game::GameManager::Events();
    hub.StoriesInfoClosePageDialogRequested.Add(this, &StoriesInfoDialogController::InitClosePageDialog);
    hub.StoriesInfoExpirationDialogRequested.Add(this, &StoriesInfoDialogController::InitExpirationDialog);
    // The event also carries the page, which this dialog does not need, so the lambda passes on
    // the time alone.
    hub.StoriesInfoWaitDayPageDialogRequested.Add(
        this, [this](const std::shared_ptr<Content::Page>&, Platform::TimeSpan time) { InitWaitDayDialog(time); });
}

void StoriesInfoDialogController::InitWaitDayDialog(Platform::TimeSpan timeLeft) {
    // Show() must come first: it fills waitDayDialog, which is empty until the first use.
    Show(waitDayDialog, WaitDayTemplate);
    waitDayDialog->Init(timeLeft);
}

} // namespace UI
