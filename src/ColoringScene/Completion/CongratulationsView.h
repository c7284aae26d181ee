#pragma once

#include "ColoringScene/Camera/ScreenCoordinatesProvider.h"
#include "ColoringScene/Completion/PaintingVideo.h"
#include "Platform/Toolkit/Controls/Button.h"

namespace UI::ColoringScene {

/// The replay controls of the completion screen. While the replay runs, a skip button stands in for all the others.
class CongratulationsView : public Platform::Component {
public:
    Platform::Handle<ColoringScene::PaintingVideo> PaintingVideo;
    Platform::Handle<Platform::Node> ButtonsPanel;
    /// Usable once a first replay is over.
    Platform::Handle<Platform::Button> RestartButton;
    Platform::Handle<Platform::Button> SkipButton;
    /// Where the camera draws on this screen.
    Platform::Handle<ScreenCoordinatesProvider> FOVRestrictorCongratulations;

    void ShowPaintingVideo();
    void SkipPaintingVideo();
    void RestartPaintingVideo();

private:
    void OnCreate() override;
    void OnVideoCompleted();
};

} // namespace UI::ColoringScene
