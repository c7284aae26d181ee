/*
 * Takes the screen from loading through coloring to completion. OnStart() puts up the preloader
 * and starts the load, OnUpdate() feeds it the download progress, and UpdateDataAfterLoad() lifts
 * it when the picture is ready. Finishing the picture records and saves the page before
 * ShowImageCompletion() changes the screen; a page opened already complete can go straight there.
 * The stage is worked out from two flags that are set once and not taken back.
 */
#include "ColoringScene/View/ColoringView.h"

#include "Coloring/Layout/PictureLayout.h"
#include "Coloring/Tools/ColoringToolManager.h"
#include "Coloring/Velmora/ScreenControl/ControllableCamera.h"
#include "ColoringScene/Buttons/ButtonZoomBehaviour.h"
#include "ColoringScene/Completion/CongratulationsView.h"
#include "ColoringScene/Completion/CongratulationsWidget.h"
#include "ColoringScene/Palettes/AbstractColorSelectionWidget.h"
#include "ColoringScene/View/LevelEvents.h"
#include "Core/Audio/SFXManager.h"
#include "Core/Content/Library.h"
#include "Core/Game/GameFeature.h"
#include "Core/Game/GameManager.h"
#include "Core/LevelSystem/ExperienceService.h"
#include "Platform/Input/Input.h"
#include "SharedUI/Progress/GameScenePreloaderWidget.h"
#include "SharedUI/Screen/VisibilityConditionManager.h"

namespace UI::ColoringScene {

using namespace Platform;
using Game::GameManager;

ColoringView::Stage ColoringView::CurrentStage() const {
    // `loaded` is asked first, because a page opened complete sets `completionShown` while the
    // preloader is still up, and that still counts as Loading.
    return !loaded ? Stage::Loading : completionShown ? Stage::Completed : Stage::Coloring;
}

void ColoringView::OnCreate() {
    AbstractColoringView::OnCreate();
    // Before anyone on the screen subscribes, so that what is counted is counted before the screen marks the page.
    auto& picture = Image();
    picture.RegionColorChanged.Add(
        this, [](int region, int material) { GameManager::Events().RegionColorChanged.Raise(region, material); });
    picture.ImageCompleted.Add(this, [] { GameManager::Events().ImageCompleted.Raise(); });
    if (Zoom)
        Zoom->Rescaler = CameraRescaler;
    ButtonCompleteWithProgress->SetActive(true);
    if (ButtonCompleteImageBehaviour)
        ButtonCompleteImageBehaviour->SetActive(false);
}

void ColoringView::OnStart() {
    using Eyedropper = ColoringBook::ColoringToolColorPicker;

    AbstractColoringView::OnStart();
    PreloaderWidget->SetVisibility(true); // Before the load, which may fail at once.
    ImageLoader->Load();
    if (ColorPicker)
        VisibilityConditionManager::UpdateCriteria(*ColorPicker, Eyedropper::VISIBILITY_CONDITION_KEY,
                                                   Eyedropper::Enabled);
    // Kept so that OnUpdate() can ask for the progress each frame. Without a page it stays empty
    // and nothing is asked.
    if (const auto& page = Image().CurrentPage())
        selectedPageUrl = page->GetImageDataUrl();
    ColoringBook::ColoringToolManager::Reset();
    LevelEvents::ReportStart();
}

void ColoringView::OnUpdate() {
    if (Input::WentDown(Key::Escape)) {
        ReturnToMainMenu();
        LevelEvents::ReportEnd(0);
    }
    if (!selectedPageUrl.empty())
        ShowDownloadProgress();
}

void ColoringView::ReturnToMainMenu() {
    Audio::SFXManager::Instance()->OnPressCategoryItem();
    GameManager::GoToMenuScene();
}

void ColoringView::ShowDownloadProgress() {
    const auto progress = Content::Resource::VeshResourceLoader::GetProgressDownloading(selectedPageUrl);
    // No value counts as a finished download: the bar goes to 1, and clearing the address ends the
    // questions.
    PreloaderWidget->SetDownloadingProgress(progress.value_or(1));
    if (!progress)
        selectedPageUrl.clear();
}

void ColoringView::OnImageDataLoaded(bool success) {
    // The base does nothing on failure, so the preloader stays up with its message.
    if (!success)
        PreloaderWidget->ShowErrorMessage();
    AbstractColoringView::OnImageDataLoaded(success);
}

Routine ColoringView::UpdateDataAfterLoad() {
    // The camera must be fitted and the saved coloring applied before the picture is started or
    // the completion screen takes over the camera.
    co_await AbstractColoringView::UpdateDataAfterLoad();
    if (auto* startable = dynamic_cast<ColoringBook::ICanBeStarted*>(&Image()))
        startable->SetStarted(true);
    ShowCompletedImageUIIfNeeded();

    co_await EndOfFrame(); // The palette's new buttons are laid out behind the preloader.
    PreloaderWidget->SetVisibility(false);
    // Ends the polling even if the download still reports progress, so that OnUpdate() leaves the
    // hidden preloader alone.
    selectedPageUrl.clear();
    // Set before the signal below, so that a listener asking for CurrentStage() no longer gets
    // Loading.
    loaded = true;
    GameManager::OnGameSceneReady();
}

void ColoringView::ShowCompletedImageUIIfNeeded() {
    // A plain picture can always be colored further.
    const Content::Page& page = *Image().CurrentPage();
    if (page.completed && page.Type() != Content::PageType::Common)
        ShowImageCompletion(false);
}

void ColoringView::OnImageCompleted() {
    constexpr int EXPERIENCE = 2;

    Content::Page& page = *Image().CurrentPage();
    // The page is marked before the library handles and saves it; a save moved above this would
    // miss the change.
    page.completed = true;
    if (page.IsStories)
        Game::GameFeature::UserProperties().SetStoriesPageCompletedDateTime(DateTime::Now());
    Content::Library::TryToCompletePage(page);
    Content::Library::Save(Content::Shelf::Pages);

    LevelEvents::ReportComplete();
    LevelSystem::ExperienceService::GainExperience(EXPERIENCE);
    ShowImageCompletion(true);
}

// `animated` tells a picture finished just now from one opened complete. Both end on the same
// screen, but the second gets there without the sound.
void ColoringView::ShowImageCompletion(bool animated) {
    completionShown = true;
    CameraRescaler->DisableCamera();
    // A picture completed early still has numbers and the selected color's highlight, which its saved copy has not.
    if (const auto camera = MainCamera())
        camera->Camera().filter = ColoringBook::FinishedLook();
    for (const Handle<Node>& node : {ExampleWidget, HeaderPanel, BottomPanel, HintAds})
        if (node)
            node->SetActive(false);
    ColorSelectorWidget->Hide(animated);

    // Set before the camera moves, so that the move already works with the completion screen's
    // limits.
    CameraRescaler->SetFOVRestrictor(CongratulationsView->FOVRestrictorCongratulations);
    CameraRescaler->AnimateCameraToDefaultPosition(animated, false);
    CongratulationsScreen->Show();
    CongratulationsScreen->ToggleAnimation(animated);
    if (animated)
        Audio::SFXManager::Instance()->OnCongratulations();
}

} // namespace UI::ColoringScene
