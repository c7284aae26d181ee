#pragma once

#include "Coloring/Images/AbstractImage.h"
#include "ColoringScene/Buttons/AbstractButtonBehaviour.h"
#include "ColoringScene/Buttons/AidCounter.h"

namespace UI::ColoringScene {

/// Colors every region of the active color at once. The feature is off: the button hides itself and takes no clicks.
class ButtonPouringBehaviour : public AbstractButtonBehaviour {
public:
    AidCounter AvailablePouringsCounter;
    bool isPouringFeatureAvailable = false;

    Platform::Event<> OnPouringUsed; ///< Passed on to the hub's PouringUsed.

    void SetImage(ColoringBook::IImageWithIndex& picture);

    static int PouringsAvailable();
    [[nodiscard]] bool IsAvailable() const { return isPouringFeatureAvailable && PouringsAvailable() > 0; }

    /// Pours, or offers a video for another pouring. Nothing happens without a picture.
    void UsePouring();
    void OnButtonClick() override { UsePouring(); }

private:
    void OnCreate() override;

    void Pour();
    void GrantPouring();
    void UpdateCounter();

    Platform::Handle<ColoringBook::IImageWithIndex> image;
};

} // namespace UI::ColoringScene
