/*
 * Queues what the player has achieved and fills toasts from the queue. A hub event appends an
 * entry and may request a toast, InitToast describes the front entry, and closing removes it.
 * Achievements make a request for each entry, whereas challenges make one and work through their
 * queue before the base controller hears of the closing.
 */
#include "Gallery/Progression/ProgressToasts.h"

#include "Core/Game/GameManager.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Gallery/Achievements/Achievement.h"
#include "Gallery/Challenges/Challenge.h"

namespace UI {

void GoalToast::Describe(std::shared_ptr<Platform::Sprite> icon, std::string_view description) {
    iconImage->SetSprite(std::move(icon));
    descriptionText->SetText(description);
}

void AchievementsToastController::Subscribe() {
    Game::GameManager::Events().AchievementLevelUp.Add(this, &AchievementsToastController::OnLevelUp);
}

void AchievementsToastController::OnLevelUp(const Achievements::Achievement& achievement) {
    const Achievements::AchievementAsset& asset = achievement.AssetData();
    // The text is formatted now, because the achievement's value may have changed by the time the
    // toast is shown.
    achievementsQueue.push_back(
        {asset.Icon(), Platform::Format(asset.toastDescription, achievement.CompletedChallengeValue())});
    RequestToast();
}

void AchievementsToastController::InitToast() {
    // Needs a queued entry, as at() throws on an empty queue.
    const AchievementsToastData& data = achievementsQueue.at(0);
    Toast->Owner().Require<AchievementsToast>().Describe(data.Icon, data.ToastDescription);
}

void AchievementsToastController::OnToastClosed() {
    if (!achievementsQueue.empty())
        achievementsQueue.pop_front();
    AbstractToastController::OnToastClosed();
}

void ChallengesToastController::Subscribe() {
    Game::GameManager::Events().WeeklyChallengeComplete.Add(this, &ChallengesToastController::OnCompleted);
}

void ChallengesToastController::OnCompleted(const Challenges::Challenge& challenge) {
    challengesQueue.push_back(challenge.shared_from_this());
    // The request made for the first entry covers those behind it. If three challenges complete
    // together, the first makes the size 1 and requests, and the other two just wait.
    if (challengesQueue.size() > 1)
        return;
    Utility::Logs::DebugLog::Log("TOASTS: OnToastRequested");
    RequestToast();
}

void ChallengesToastController::InitToast() {
    const Challenges::Challenge& challenge = *challengesQueue.at(0);
    Toast->Owner().Require<ChallengesToast>().Describe(challenge.AssetData().Icon(), challenge.DescriptionText());
}

void ChallengesToastController::OnToastClosed() {
    if (!challengesQueue.empty())
        challengesQueue.pop_front();
    if (challengesQueue.empty())
        AbstractToastController::OnToastClosed();
    else
        ShowToast();
}

} // namespace UI
