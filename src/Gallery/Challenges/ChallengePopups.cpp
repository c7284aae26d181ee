/*
 * Opens the menu's challenge popups and keeps the page of a finished period until a menu can show
 * it. The news that a period has finished and the news that the menu is built may come in either
 * order: the page waits in challengesFinishedPageId, and whichever handler runs second opens the
 * window. The popups are looked up in the scene each time, since they belong to the menu of the
 * moment.
 */
#include "Gallery/Challenges/ChallengePopups.h"

#include "Core/Content/Library.h"
#include "Core/Game/GameManager.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Platform/Scene/Scene.h"

namespace UI {

using Utility::Logs::DebugLog;

void MainMenu::ChallengesPopupController::ShowPopupWithData(const Challenges::Challenge& challenge) {
    challengePopup->Owner().SetActive(true);
    challengePopup->Init(challenge);
}

void MainMenu::ChallengesPopupController::ShowPopupChallengeCongratulation(std::uint32_t pageId) {
    if (auto page = Content::Library::Pages().Get(pageId)) {
        congratulationWindow->Owner().SetActive(true);
        congratulationWindow->Preview->Show(std::move(page));
    }
}

void WeeklyChallengeUICongratulationController::OnCreate() {
    using Self = WeeklyChallengeUICongratulationController;
    Game::GameManager::Events().WeeklyChallengesFinished.Add(this, &Self::WeeklyChallengesFinishedHandler);
    Game::GameManager::Events().OnMainMenuBuildingCompleted.Add(this, &Self::MainMenuBuildingCompletedHandler);
}

void WeeklyChallengeUICongratulationController::WeeklyChallengesFinishedHandler(bool allCompleted,
                                                                                std::uint32_t pageId) {
    DebugLog::LogFormat("WeeklyChallengeController:FinishedHandler complete={0} page={1}", allCompleted, pageId);
    // A finish without full completion also drops a page still waiting from an earlier one.
    challengesFinishedPageId = allCompleted ? std::optional(pageId) : std::nullopt;
    if (allCompleted && mainMenuAlreadyBuilded)
        MainMenuBuildingCompletedHandler();
}

void WeeklyChallengeUICongratulationController::MainMenuBuildingCompletedHandler() {
    DebugLog::LogFormat("WeeklyChallengeController:ContentCheck page={0}",
                        challengesFinishedPageId ? std::to_string(*challengesFinishedPageId) : "");
    auto* popups = Platform::Scene::FindFirst<MainMenu::ChallengesPopupController>();
    // Emptied as it is read, so one reward is shown once. Without a controller in the scene the
    // page stays for the next menu.
    if (challengesFinishedPageId && popups)
        popups->ShowPopupChallengeCongratulation(*std::exchange(challengesFinishedPageId, std::nullopt));
    mainMenuAlreadyBuilded = true;
}

} // namespace UI
