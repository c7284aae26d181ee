/*
 * Offers hints for a rewarded video. A click on the fully visible button hides it, draws the wait
 * for the next offer, requests the video and starts a routine that adds the bonus to the saved
 * hints once the video was watched.
 */
#include "ColoringScene/Hints/HintAdsBehaviour.h"

#include "Core/ApplicationSupport/ExternalSettingsProvider.h"
#include "Core/Audio/MusicManager.h"
#include "Core/Game/GameManager.h"
#include "Core/Saves/ImageStateManager.h"
#include "Platform/Runtime/Random.h"

namespace ColoringBook {

using namespace Platform;
using ApplicationSupport::ExternalSettingsProvider;

void HintAdsBehaviour::OnCreate() {
    AbstractButtonBehaviour::OnCreate();
    Owner().SetActive(false);
}

void HintAdsBehaviour::Show() {
    canvasGroup->SetShown(true);
    // From now on waits are based on the Interval setting instead of Start.
    triggeredAtLeastOnce = true;
}

void HintAdsBehaviour::Hide(bool doNotShowAgain) {
    canvasGroup->SetShown(false);
    // When it is not to be shown again, the old wait is left as it stands.
    if (!doNotShowAgain)
        UpdateTimeToShow();
}

void HintAdsBehaviour::UpdateTimeToShow() {
    const auto settings = ExternalSettingsProvider::HintAdsSettings();
    const int wait = triggeredAtLeastOnce ? settings.Interval : settings.Start;
    // A wait of 120 gets at most 12 seconds on top. Below 10 the fraction floors to 0 and the wait
    // is exact.
    timeToShow = wait + Random::Range(0, FloorToInt(float(wait) * RANDOMIZE_FACTOR));
}

void HintAdsBehaviour::OnButtonClick() {
    // A click while the group is still partly transparent does nothing.
    if (Visible())
        StartWatchVideo();
}

void HintAdsBehaviour::StartWatchVideo() {
    Hide(false);
    StopAllRoutines();
    StartRoutine(WaitForVideo());
    video.Send("HintAdsBehaviour");
}

Routine HintAdsBehaviour::WaitForVideo() {
    // The first check comes a frame late, because the request is sent only after this routine has
    // started.
    do
        co_await EndOfFrame();
    while (!video.IsDone());

    // After a cancelled video the music stays down until the next scene.
    if (!video.Watched())
        co_return;
    Audio::MusicManager::SoftMute(false);
    auto& state = Saves::ImageStateManager::State();
    state.SetHintsAvailable(state.HintsAvailable() + ExternalSettingsProvider::HintAdsSettings().HintsBonus);
    Game::GameManager::Events().HintGranted.Raise();
}

} // namespace ColoringBook
