/*
 * Handles the offer dialogs for fills, hints and pourings. The base class sends the video request,
 * waits for its outcome in a routine, and calls Grant and closes if the video was watched. Each
 * dialog supplies only its text and its grant, which raises the saved count and then an event on
 * the hub.
 */
#include "ColoringScene/Dialogs/VideoDialogs.h"

#include "Core/ApplicationSupport/LocalizationHelper.h"
#include "Core/Audio/MusicManager.h"
#include "Core/Game/GameManager.h"
#include "Core/Saves/ImageStateManager.h"
#include "Platform/Runtime/Format.h"
#include "Platform/Runtime/ScopeExit.h"
#include "Platform/Runtime/Strings.h"

namespace UI::ColoringScene {

using namespace Platform;
using ApplicationSupport::LocalizationHelper;
using ColoringBook::Saves::ImageStateManager;
using Game::GameManager;

void AbstractVideoDialog::OnCreate() {
    AbstractPopupWindow::OnCreate();
    ButtonWatchVideo->Clicked.Add(this, &AbstractVideoDialog::ButtonWatchVideoClicked);
    Background->Clicked.Add(this, &AbstractVideoDialog::OnPopupClosed);
}

void AbstractVideoDialog::ButtonWatchVideoClicked() {
    // A second click replaces the earlier wait, so two routines cannot both grant for one video.
    StopAllRoutines();
    StartRoutine(WaitForVideo());
    // Through typeid the log names the concrete dialog, not this base class.
    video.Send(ShortTypeName(typeid(*this)));
}

Routine AbstractVideoDialog::WaitForVideo() {
    // Also when the dialog is closed meanwhile.
    const ScopeExit unmute([] { Audio::MusicManager::SoftMute(false); });
    // Waits a frame before the first check: the routine is started before Send, and until Send has
    // run IsDone() is true.
    do
        co_await EndOfFrame();
    while (!video.IsDone());

    if (video.Watched()) {
        Grant();
        OnPopupClosed();
    }
}

std::string DialogGetMoreFills::Offer() const {
    return Format(LocalizationHelper::GetFillDescriptionVideo());
}

void DialogGetMoreFills::Grant() {
    auto& state = ImageStateManager::State();
    // The new count is stored before the event, so listeners that read the state find it already
    // raised.
    state.SetFillsAvailable(state.FillsAvailable() + 1);
    GameManager::Events().FillGranted.Raise();
}

std::string DialogGetMoreHints::Offer() const {
    return Format(LocalizationHelper::GetHintDescriptionVideo(), HintsPerVideo);
}

void DialogGetMoreHints::Grant() {
    auto& state = ImageStateManager::State();
    // With 3 hints left, one video makes it 5. The offer's text uses the same constant, so the two
    // stay in step.
    state.SetHintsAvailable(state.HintsAvailable() + HintsPerVideo);
    GameManager::Events().HintGranted.Raise();
}

std::string DialogGetMorePourings::Offer() const {
    return Format(LocalizationHelper::GetHintDescriptionVideo(), PouringsPerVideo);
}

void DialogGetMorePourings::Grant() {
    auto& state = ImageStateManager::State();
    state.SetPouringsAvailable(state.PouringsAvailable() + PouringsPerVideo);
    GameManager::Events().PouringGranted.Raise();
}

} // namespace UI::ColoringScene
