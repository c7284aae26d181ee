#pragma once

#include "Platform/Toolkit/CanvasGroup.h"
#include "SharedUI/Progress/LevelProgressBar.h"

namespace UI::MainMenu {

/// The root of the menu. It covers it until the gallery is built, keeps the level bar in step, goes back for new
/// content once a day, and quits on the back key.
class MainView : public Platform::Component {
public:
    Platform::Handle<Platform::CanvasGroup> PreloaderCanvasGroup;
    Platform::Handle<UI::LevelProgressBarController> LevelProgressBarController;

    [[nodiscard]] bool IsPreloaderShown() const { return PreloaderCanvasGroup->TakesHits(); }

private:
    void OnCreate() override;
    void OnStart() override { ShowPreloader(); }
    void OnUpdate() override;
    void OnFocus(bool focused) override;

    static void TryToUpdateContent();
    void ShowPreloader();
    void HidePreloaderDelayed();
    Platform::Routine HidePreloader();
    void OnSceneLoadComplete();
    void CheckLevelState();
    Platform::Routine UpdateLevelBar();

    Platform::RoutineHandle hiding;
};

} // namespace UI::MainMenu
