/*
 * Steers the game between its scenes. A selected page is opened, offered as a preview or answered
 * with a dialog event; the way into the game takes sceneLoaderLock and then loads the scene, after
 * a video if one was asked for. ActiveSceneChanged() frees the lock, may show an interstitial and
 * announces that loading is complete. Ads and screens are reached through two seams that Connect()
 * replaces.
 */
#include "Core/Game/GameManager.h"

#include "Core/ApplicationSupport/ExternalSettingsProvider.h"
#include "Core/Audio/MusicManager.h"
#include "Core/Audio/SFXManager.h"
#include "Core/Content/Library.h"
#include "Core/Game/SceneService.h"
#include "Core/Stories/StoriesHelper.h"
#include "Platform/Scene/Scene.h"

namespace Game {

using namespace Platform;
using ApplicationSupport::ExternalSettingsProvider;
using Audio::MusicManager;

// Starts from the scene already active, so that the first change has a previous name to report.
GameManager::GameManager() : activeSceneName(Scene::ActiveName()) {
    Scene::ActiveChanged().Add(this, &GameManager::ActiveSceneChanged);
}

// Takes ownership and destroys the seam held before, so keep no pointer to the old one.
void GameManager::Connect(std::unique_ptr<AdsSeam> ads) {
    Instance().ads = std::move(ads);
}

void GameManager::Connect(std::unique_ptr<ScreensSeam> screens) {
    Instance().screens = std::move(screens);
}

bool GameManager::IsGameSceneActive() {
    return Scene::ActiveName() == SceneService::GameSceneName();
}

bool GameManager::ActiveSceneSupportsBanner() {
    // The setting matters only in the menu; every other scene allows a banner.
    return Instance().activeSceneName != SceneService::MenuSceneName() ||
           ExternalSettingsProvider::MainMenuBannerEnabled();
}

void GameManager::OnPageSelected(const std::shared_ptr<Content::Page>& page) {
    if (page->IsStories)
        OpenStoryPage(page);
    else if (page->IsLockedByVideo() && Instance().ads->VideoAdsEnabled() &&
             ExternalSettingsProvider::ImagesLockedByVideo())
        Events().PreviewRequested.Raise(page);
    else
        GoToGameScene();
}

void GameManager::OpenStoryPage(const std::shared_ptr<Content::Page>& page) {
    using enum Stories::StoriesPageStatus;

    // Tested before the status, so a finished episode opens again even if its series has expired
    // or gone.
    if (page->completed)
        return GoToGameScene();

    // An episode whose series or predecessor has been withdrawn has no status, and stays closed.
    const auto info = Stories::StoriesHelper::GetPageStatus(*page);
    // The fallback is Lock, so info is set whenever the WaitNewDay case reads it.
    switch (info ? info->Status : Lock) {
    case Lock: return Events().StoriesInfoClosePageDialogRequested.Raise(page);
    case Expiration: return Events().StoriesInfoExpirationDialogRequested.Raise(page);
    case WaitNewDay:
        return Events().StoriesInfoWaitDayPageDialogRequested.Raise(page, info->NextAllowDay - DateTime::Now());
    case Open:
    case Completed: return GoToGameScene();
    }
}

void GameManager::GoToGameScene() {
    BeforeGame();
    StartGameSceneAsync();
}

void GameManager::GoToGameSceneWithVideo() {
    BeforeGame();
    MusicManager::SoftMute(true);
    // Each callback undoes the mute; completion also loads the scene, and cancelling also frees
    // the lock.
    Instance().ads->ShowRewardedVideo(&StartGameSceneAsync, &CancelGame);
}

void GameManager::BeforeGame() {
    // CanSwitchScene() is false from here until the active scene changes or CancelGame() runs.
    Instance().sceneLoaderLock = true;
    Instance().ColoringSceneWasOpenedAtLeastOnce = true;
    Audio::SFXManager::Instance()->OnPressCategoryItem();
    Events().OnBeforeSceneLoad.Raise(SceneService::GameSceneName());
}

void GameManager::StartGameScene(bool async) {
    if (async)
        StartGameSceneAsync();
    else
        Scene::Load(SceneService::GetCurrentGameSceneIndex());
}

// Doubles as the completion callback of the video, hence the unmuting at the end.
void GameManager::StartGameSceneAsync() {
    Scene::Load(SceneService::GetCurrentGameSceneIndex());
    MusicManager::SoftMute(false);
}

void GameManager::CancelGame() {
    Instance().ads->ShowBanner();
    MusicManager::SoftMute(false);
    // No scene change follows a cancelled video, so the lock has to be released here or no page
    // could be opened again.
    Instance().sceneLoaderLock = false;
    Events().OnSceneLoadCancel.Raise();
}

void GameManager::GoToMenuScene() {
    if (IsGameSceneActive())
        Events().ColoringSceneLeave.Raise();
    Scene::Load(SceneService::MENU_SCENE_INDEX);
}

void GameManager::GoToMenuSceneFromNotification(const Notifications::NotificationPayload& payload) {
    // For a page that the library lacks, the payload is dropped and the menu opens with the
    // selection unchanged.
    if (payload.OpenImmediately && Content::Library::Pages().Get(payload.PageId)) {
        Instance().SelectedPageId = int(payload.PageId);
        Instance().NotificationPayload = payload;
    }
    GoToMenuScene();
}

void GameManager::GoToStartScene() {
    Scene::Load(SceneService::START_SCENE_INDEX);
}

void GameManager::ActiveSceneChanged(const std::string& /*previous*/, const std::string& next) {
    sceneLoaderLock = false;
    const bool inMenu = next == SceneService::MenuSceneName();
    // Worked out while activeSceneName is still the old scene: from the game to the menu gives
    // true unless a rating is planned, from the start scene gives false.
    const bool showInterstitial =
        inMenu && activeSceneName == SceneService::GameSceneName() && !screens->RateUsPlanned();

    // Must precede the assignment below, or both arguments would carry the new name.
    events.OnSceneChanged.Raise(activeSceneName, next);
    activeSceneName = next;

    if (showInterstitial) {
        events.OnBeforeSceneLoad.Raise(next);
        ads->HideBanner();
        MusicManager::SoftMute(true);
        ads->ShowInterstitial(&OnSceneLoadComplete);
        // OnSceneLoadComplete() raises the completion event once the ad is over; going on would
        // raise it twice.
        return;
    }
    if (inMenu)
        ads->HideBanner();
    events.SceneLoadComplete.Raise();
}

void GameManager::OnSceneLoadComplete() {
    MusicManager::SoftMute(false);
    Events().SceneLoadComplete.Raise();
}

void GameManager::OnGameSceneReady() {
    Instance().ads->ShowBanner();
    Events().GameSceneReady.Raise();
}

void GameManager::OnContentLoadingFailed() {
    Instance().screens->ToggleNoConnectionPopup();
}

void GameManager::AdsStartedShowing() {
    Instance().screens->SuspendToasts();
}

void GameManager::AdsStoppedShowing() {
    Instance().screens->ResumeToasts();
}

void GameManager::OnColorCustomisationRequested(int colorId) {
    // Remembered because the calls for completion and removal pass no color, yet their events
    // carry one.
    Instance().CustomisedColor = colorId;
    Events().ColorCustomisationRequested.Raise(colorId);
}

void GameManager::OnColorCustomisationDone() {
    Events().ColorCustomisationDone.Raise(Instance().CustomisedColor);
}

void GameManager::OnCustomColorRemoved() {
    Events().CustomColorRemoved.Raise(Instance().CustomisedColor);
}

} // namespace Game
