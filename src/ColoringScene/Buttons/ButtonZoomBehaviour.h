#pragma once

#include "ColoringScene/Buttons/AbstractButtonBehaviour.h"
#include "ColoringScene/Camera/CameraRescaler.h"

#include <optional>

namespace UI::ColoringScene {

/// Returns to the whole picture. It shows only once the player has zoomed in or moved away.
class ButtonZoomBehaviour : public AbstractButtonBehaviour {
public:
    /// The view sets it.
    Platform::Handle<CameraRescaler> Rescaler;
    /// It shows from this fraction of the fitted size down.
    float ZoomPercent = 0.9f;
    /// And from this fraction of the picture's half height away from its centre.
    float DistancePercent = 0.25f;

    void ZoomOut() { Rescaler->AnimateCameraToDefaultPosition(true, true); }
    void OnButtonClick() override;

private:
    void OnStart() override;
    void OnCameraChanged();

    // Fixed at the first change of the camera, which is the fit, and again when a resized window changes the fit.
    std::optional<float> zoomBorder;
    std::optional<float> distanceBorder;
    float bordersFittedSize = 0;
};

} // namespace UI::ColoringScene
