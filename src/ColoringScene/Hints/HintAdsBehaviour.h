#pragma once

#include "ColoringScene/Buttons/AbstractButtonBehaviour.h"
#include "ColoringScene/Dialogs/RewardedVideoRequest.h"
#include "Platform/Toolkit/CanvasGroup.h"

namespace ColoringBook {

/// A button that would come up now and then to offer hints for a video. The feature is off: the button hides itself,
/// and nothing counts down to its next offer.
class HintAdsBehaviour : public UI::ColoringScene::AbstractButtonBehaviour {
public:
    /// The most by which an offer comes late, as a fraction of its wait.
    static constexpr float RANDOMIZE_FACTOR = 0.1f;

    Platform::Handle<Platform::CanvasGroup> canvasGroup;

    [[nodiscard]] bool Visible() const { return Platform::Approximately(canvasGroup->Alpha(), 1); }
    /// Seconds until the next offer.
    [[nodiscard]] int TimeToShow() const { return timeToShow; }

    void Show();
    void Hide(bool doNotShowAgain);
    void StartWatchVideo();
    void OnButtonClick() override;

private:
    void OnCreate() override;
    void UpdateTimeToShow();
    Platform::Routine WaitForVideo();

    UI::ColoringScene::RewardedVideoRequest video;
    int timeToShow = 120;
    bool triggeredAtLeastOnce = false;
};

} // namespace ColoringBook
