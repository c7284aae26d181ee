/*
 * Covers the menu with the preloader and takes it away at the end of a frame, once the hub reports
 * that the menu is built or that a load was cancelled. A finished build and a change of experience
 * also bring the level bar up to date, again at the end of a frame. Creation and a gain of focus
 * check whether the content needs an update, which leads back to the start scene.
 */
#include "Gallery/Menu/MainView.h"

#include "Core/ApplicationSupport/ContentStatus.h"
#include "Core/Game/GameManager.h"
#include "Core/LevelSystem/ExperienceService.h"
#include "Platform/Input/Input.h"
#include "Platform/Runtime/Application.h"

namespace UI::MainMenu {

using namespace Platform;
using Game::GameManager;
using LevelSystem::ExperienceService;

void MainView::OnCreate() {
    Game::HubEvents& hub = GameManager::Events();
    hub.OnBeforeSceneLoad.Add(this, &MainView::ShowPreloader);
    hub.OnSceneLoadCancel.Add(this, &MainView::HidePreloaderDelayed);
    hub.OnMainMenuBuildingCompleted.Add(this, &MainView::OnSceneLoadComplete);
    ExperienceService::ExperienceChanged().Add(this, &MainView::CheckLevelState);
    TryToUpdateContent();
}

void MainView::OnUpdate() {
    if (Input::WentDown(Key::Escape))
        Application::Current().quitRequested = true;
}

void MainView::OnFocus(bool focused) {
    if (focused)
        TryToUpdateContent();
}

void MainView::TryToUpdateContent() {
    if (ApplicationSupport::ContentStatus::ApplicationNeedUpdate())
        GameManager::GoToStartScene();
}

void MainView::ShowPreloader() {
    // A hide that still waits for the end of its frame would otherwise take the preloader away
    // just after it is shown here.
    hiding.Stop();
    PreloaderCanvasGroup->SetShown(true);
}

void MainView::HidePreloaderDelayed() {
    hiding = StartRoutine(HidePreloader());
}

Routine MainView::HidePreloader() {
    co_await EndOfFrame();
    PreloaderCanvasGroup->SetShown(false);
}

void MainView::OnSceneLoadComplete() {
    HidePreloaderDelayed();
    CheckLevelState();
}

void MainView::CheckLevelState() {
    if (ExperienceService::LevelSystemEnabled())
        StartRoutine(UpdateLevelBar());
}

Routine MainView::UpdateLevelBar() {
    co_await EndOfFrame();
    if (UI::LevelProgressBarController::LevelProgressBarChanged())
        LevelProgressBarController->UpdateProgress();
    else
        LevelProgressBarController->SyncProgress();
    // Stored after the call above, so that whatever reads these during that call still finds the
    // earlier values.
    GameManager::Instance().LastReceivedPlayerLevelProgress = ExperienceService::GetCurrentLevelProgress();
    GameManager::Instance().LastReceivedPlayerLevel = ExperienceService::Level();
}

} // namespace UI::MainMenu
