#pragma once

#include "ColoringScene/View/AbstractColoringView.h"

#include <string>

namespace UI {
class GameScenePreloaderWidget;
}

namespace UI::ColoringScene {

class AbstractCongratulationsWidget;
class ButtonZoomBehaviour;
class CongratulationsView;

/// The game's coloring screen: it loads the selected page behind the preloader, lets it be colored, and ends on the
/// completion screen.
class ColoringView : public AbstractColoringView {
public:
    enum class Stage { Loading, Coloring, Completed };

    Platform::Handle<GameScenePreloaderWidget> PreloaderWidget;
    Platform::Handle<Platform::Node> HeaderPanel;
    Platform::Handle<Platform::Node> BottomPanel;
    Platform::Handle<AbstractCongratulationsWidget> CongratulationsScreen;
    Platform::Handle<ColoringScene::CongratulationsView> CongratulationsView;
    Platform::Handle<Platform::Node> ButtonCompleteWithProgress;

    // These may be absent.
    Platform::Handle<Platform::Node> ButtonCompleteImageBehaviour;
    Platform::Handle<Platform::Node> ColorPicker;
    Platform::Handle<Platform::Node> HintAds;
    Platform::Handle<Platform::Node> ExampleWidget;
    Platform::Handle<ButtonZoomBehaviour> Zoom;

    /// A picture that fails to load stays at Loading.
    [[nodiscard]] Stage CurrentStage() const;

    static void ReturnToMainMenu();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnImageDataLoaded(bool success) override;
    Platform::Routine UpdateDataAfterLoad() override;
    void OnImageCompleted() override;

    void ShowDownloadProgress();
    void ShowCompletedImageUIIfNeeded();
    void ShowImageCompletion(bool animated);

    std::string selectedPageUrl; ///< Of the download that the preloader follows; empty when it is over.
    bool loaded = false;
    bool completionShown = false;
};

} // namespace UI::ColoringScene
