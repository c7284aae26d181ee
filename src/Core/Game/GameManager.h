#pragma once

#include "Core/Content/PageType.h"
#include "Core/Game/HubEvents.h"
#include "Core/Game/HubSeams.h"
#include "Core/Game/Notifications/NotificationPayload.h"
#include "Foundation/Utility/AbstractSingleton.h"
#include "Platform/Runtime/Math.h"

#include <memory>
#include <optional>
#include <string>

namespace Game {

/// The hub of the game. Screens never refer to one another: they meet in its events, leave what the next scene must
/// know in its fields, and ask it to change the scene.
class GameManager : public Utility::AbstractSingleton<GameManager>, public Platform::Tracked {
public:
    /// The kind of page that has a game scene to itself.
    static constexpr Content::PageType DefaultPageType = Content::PageType::Common;

    GameManager();

    static HubEvents& Events() { return Instance().events; }

    static void Connect(std::unique_ptr<AdsSeam> ads);
    static void Connect(std::unique_ptr<ScreensSeam> screens);

    static bool IsGameSceneActive();
    /// False while a switch to a game scene is under way.
    static bool CanSwitchScene() { return !Instance().sceneLoaderLock; }
    static bool ActiveSceneSupportsBanner();

    /// Opens the page, or raises the event that says why not. Test CanSwitchScene() and set SelectedPageId first.
    static void OnPageSelected(const std::shared_ptr<Content::Page>& page);
    static void GoToGameScene();
    static void GoToGameSceneWithVideo();
    /// Only loads the scene of the selected page: no lock, sound or event. `async` also brings the music back.
    static void StartGameScene(bool async);
    static void GoToMenuScene();
    static void GoToMenuSceneFromNotification(const Notifications::NotificationPayload& payload);
    /// The content update runs again there.
    static void GoToStartScene();

    static void OnGameSceneReady();
    /// Toggles the no-connection window.
    static void OnContentLoadingFailed();
    static void AdsStartedShowing();
    static void AdsStoppedShowing();

    static void OnColorCustomisationRequested(int colorId);
    static void OnColorCustomisationDone();
    static void OnCustomColorRemoved();

    int SelectedPageId = -1;    ///< The picture being opened or colored; -1 for none.
    float LastPagePosition = 1; ///< How far the gallery was scrolled; 1 is the top.
    int LastPageItemIndex = 0;  ///< The place of the tile that was tapped last.
    Platform::Vec2 LastHeaderPosition;
    std::string LastUsedBookAlias;
    bool ColoringSceneWasOpenedAtLeastOnce = false;
    /// The first-run questions have run to their end in this run. Until then every visit to the menu puts them, also
    /// after a picture that a notification opened.
    bool WelcomeSequenceCompleted = false;
    int LastReceivedPlayerLevel = 0; ///< What the menu showed last, so that it can animate the gain.
    float LastReceivedPlayerLevelProgress = 0;
    int CustomisedColor = 0;
    /// Of the notification that opened the game, until the menu has opened its page.
    std::optional<Notifications::NotificationPayload> NotificationPayload;

private:
    static void OpenStoryPage(const std::shared_ptr<Content::Page>& page);
    static void BeforeGame();
    static void StartGameSceneAsync();
    static void CancelGame();
    static void OnSceneLoadComplete();
    void ActiveSceneChanged(const std::string& previous, const std::string& next);

    HubEvents events;
    std::unique_ptr<AdsSeam> ads = std::make_unique<AdsSeam>();
    std::unique_ptr<ScreensSeam> screens = std::make_unique<ScreensSeam>();
    std::string activeSceneName;
    bool sceneLoaderLock = false;
};

} // namespace Game
