#pragma once

#include "Platform/Runtime/DateTime.h"
#include "Platform/Runtime/Event.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Achievements {
class Achievement;
}

namespace Challenges {
class Challenge;
}

namespace Content {
class Book;
class Page;
} // namespace Content

namespace Game {

/// An event of the hub. A handler that throws ends the raise, and the exception passes to whoever raised it.
template <class... Args>
class HubEvent : public Platform::Event<Args...> {
public:
    void Raise(Args... args) const { this->RaiseOrThrow(args...); }
};

using GameManagerEvent = HubEvent<>;
using GameManagerSceneEvent = HubEvent<const std::string& /*sceneName*/>;
using GameManagerSceneChangeEvent = HubEvent<const std::string& /*previous*/, const std::string& /*current*/>;
using GameManagerToggleEvent = HubEvent<bool /*isOn*/>;
using GameManagerPageEvent = HubEvent<const std::shared_ptr<Content::Page>&>;
using GameManagerPageTimeEvent = HubEvent<const std::shared_ptr<Content::Page>&, Platform::TimeSpan>;
using GameManagerIntValueEvent = HubEvent<int>;
using GameManagerFloatValueEvent = HubEvent<float>;
using GameManagerAchievementsEvent = HubEvent<Achievements::Achievement&>;
using GameManagerWeeklyChallengesEvent = HubEvent<Challenges::Challenge&>;
using GameManagerWeeklyChallengesFinishedEvent = HubEvent<bool /*isGivenRewards*/, std::uint32_t /*pageId*/>;

/// Everything that the game's screens and systems tell one another. Reach it through GameManager::Events().
struct HubEvents {
    // Scene changes, raised by the hub.
    GameManagerSceneEvent OnBeforeSceneLoad;
    GameManagerEvent OnSceneLoadCancel; ///< The video that would have unlocked a picture was cancelled.
    GameManagerSceneChangeEvent OnSceneChanged;
    GameManagerEvent SceneLoadComplete; ///< After the interstitial, when one is shown.
    GameManagerEvent GameSceneReady;
    GameManagerEvent ColoringSceneLeave; ///< The last moment to save the picture.

    // Why a selected page did not open, raised by the hub.
    GameManagerPageEvent PreviewRequested;
    GameManagerPageEvent StoriesInfoClosePageDialogRequested;
    GameManagerPageEvent StoriesInfoExpirationDialogRequested;
    GameManagerPageTimeEvent StoriesInfoWaitDayPageDialogRequested; ///< With the time left.

    // The menu.
    GameManagerEvent ContentCheckCompleted; ///< The gallery has something to show.
    GameManagerEvent ContentLoadingFailed;
    GameManagerEvent OnMainMenuBuildingCompleted;
    GameManagerEvent WelcomeSceneCompleted;
    GameManagerEvent NotificationPayloadCheckCompleted;
    GameManagerToggleEvent AchievementsButtonToggled;
    HubEvent<const std::shared_ptr<Content::Book>&, bool /*isOn*/> BookSelectionChanged;

    // Progression.
    GameManagerAchievementsEvent AchievementLevelUp;
    GameManagerEvent WeeklyChallengesStarted;
    GameManagerWeeklyChallengesEvent WeeklyChallengeComplete;
    GameManagerWeeklyChallengesFinishedEvent WeeklyChallengesFinished;

    // The coloring screen.
    GameManagerToggleEvent AutoResolveToggled;
    GameManagerEvent HintGranted;
    GameManagerFloatValueEvent HintProgressChanged;
    GameManagerEvent PouringGranted;
    GameManagerEvent FillGranted;
    GameManagerEvent FillToolUsed;

    // What the player did on the game's coloring screen, passed on from its picture, hint button and pour button.
    HubEvent<int /*region*/, int /*material*/> RegionColorChanged;
    GameManagerEvent ImageCompleted;
    GameManagerEvent HintUsed;
    GameManagerEvent PouringUsed;

    // Raise these through the GameManager, which remembers the color id.
    GameManagerIntValueEvent ColorCustomisationRequested;
    GameManagerIntValueEvent ColorCustomisationDone;
    GameManagerIntValueEvent CustomColorRemoved;
};

} // namespace Game
