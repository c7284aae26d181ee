#pragma once

#include "ColoringScene/Camera/CameraRescaler.h"

namespace UI::ColoringScene {

/// Makes the fitted picture fill a card. The camera keeps the size that it was given for the coloring area, so its area
/// here is sized to suit: centred on the card, and usually much taller, with the rest hidden behind the screen.
class PictureWindow : public Platform::BoxComponent {
public:
    Platform::Handle<CameraRescaler> rescaler;
    /// A centred child of the card.
    Platform::Handle<ScreenCoordinatesProvider> cameraArea;

private:
    void OnLateUpdate() override;
};

} // namespace UI::ColoringScene
