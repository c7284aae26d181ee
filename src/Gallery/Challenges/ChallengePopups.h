#pragma once

#include "Gallery/Challenges/Challenge.h"
#include "Gallery/Challenges/RewardPreview.h"
#include "Gallery/Progression/InfoPopup.h"

#include <optional>

namespace UI::MainMenu {

class ChallengesPopup : public GoalPopup {
public:
    void Init(const Challenges::Challenge& challenge) { Describe(challenge); }
};

/// Explains the weekly challenges.
class ChallengeBannerPopup : public InfoPopup {};

class ChallengeCongratulationWindow : public InfoPopup {
public:
    Platform::Handle<RewardPreview> Preview;
};

/// The menu has one, on a node that is always active.
class ChallengesPopupController : public Platform::Component {
public:
    Platform::Handle<ChallengesPopup> challengePopup;
    Platform::Handle<ChallengeBannerPopup> challengeBannerPopup;
    Platform::Handle<ChallengeCongratulationWindow> congratulationWindow;

    void ShowPopupWithData(const Challenges::Challenge& challenge);
    void ShowPopupWeeklyChallengeHelp() { challengeBannerPopup->Owner().SetActive(true); }
    /// Does nothing for a page that the library lacks.
    void ShowPopupChallengeCongratulation(std::uint32_t pageId);
};

} // namespace UI::MainMenu

namespace UI {

/// Carries the news of a reward across scenes, to the next menu that is built.
class WeeklyChallengeUICongratulationController : public Platform::Component {
    void OnCreate() override;
    void WeeklyChallengesFinishedHandler(bool allCompleted, std::uint32_t pageId);
    void MainMenuBuildingCompletedHandler();

    std::optional<std::uint32_t> challengesFinishedPageId;
    bool mainMenuAlreadyBuilded = false;
};

} // namespace UI
