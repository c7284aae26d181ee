#pragma once

#include "Coloring/Images/ImageInterfaces.h"
#include "ColoringScene/Buttons/AbstractButtonBehaviour.h"
#include "ColoringScene/Buttons/AidCounter.h"
#include "ColoringScene/Buttons/EasedFill.h"
#include "ColoringScene/Camera/CameraRescaler.h"
#include "Platform/Runtime/Clock.h"

namespace ColoringBook {

/// The hint button: a ring that fills toward the next free hint, and an icon that pulses while the player is idle.
/// The feature is off: the button hides itself, and no scene hands it a picture.
class HintBehaviour : public UI::ColoringScene::AbstractButtonBehaviour {
public:
    UI::ColoringScene::AidCounter AvailableHintsCounter;
    Platform::Handle<Platform::ImageBox> HintProgress;
    Platform::Handle<UI::Components::NotificationAnimation> AnimatedIcon;
    Platform::Handle<UI::CameraRescaler> Rescaler;
    /// The icon pulses after more whole seconds than this without coloring.
    int HintSuggestionTimer = 1;

    /// Achievements and challenges listen, but nothing raises it.
    Platform::Event<> OnHintUsed; ///< Passed on to the hub's HintUsed.

    void SetImage(IImageWithIndex& picture);

    static int HintsAvailable();
    static constexpr bool IsAvailable() { return false; }

    /// Brings the next region of the active color into view, and returns it; null if there is none.
    NumberedRegion* ShowHint(bool skipAnimation, bool ignoreHintsLimit);

    /// Offers a video for more hints, given a picture and a network.
    void UseHint();
    void OnButtonClick() override { UseHint(); }

private:
    void OnCreate() override;
    void OnStart() override { timer.Start(); }
    void OnUpdate() override;

    void GrantHint();
    void UpdateCounter();

    Platform::Handle<IImageWithIndex> image;
    UI::ColoringScene::EasedFill progress;
    Platform::Stopwatch timer;
};

} // namespace ColoringBook
