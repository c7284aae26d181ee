/*
 * Animates the experience bar and its level number, and tells when there is a change to play. The
 * controller compares the values last received by GameManager with those of ExperienceService; it
 * can jump to the current ones or play the way from old to new. The bar plays it in routines that
 * advance once a frame, awaiting one another where phases must follow in order.
 */
#include "SharedUI/Progress/LevelProgressBar.h"

#include "Core/Game/GameManager.h"
#include "Core/LevelSystem/ExperienceService.h"
#include "Platform/Runtime/FrameTime.h"

namespace UI {

using namespace Platform;
using Game::GameManager;
using LevelSystem::ExperienceService;

void LevelProgressBar::SetProgress(float currentProgress, int currentLevel) {
    ProgressBar::SetProgress(currentProgress);
    levelValueText->SetText(std::to_string(currentLevel));
}

void LevelProgressBar::UpdateProgress(float newProgress, int newLevel, int currentLevel) {
    // Within a level the bar only grows, so progress that has not risen is played as a level-up
    // too. From level 4 at 0.8 to level 5 at 0.2, it fills to 1, empties, and fills to 0.2.
    if (currentLevel < newLevel || newProgress <= Progress())
        StartRoutine(AnimateLevelUp(newProgress, newLevel));
    else
        StartRoutine(AnimateProgress(newProgress, AnimationType::Increase));
}

LevelProgressBar::AnimationValues LevelProgressBar::GetAnimationValues(AnimationType animationType) const {
    if (animationType == AnimationType::Increase)
        return {1, increaseCurve};
    // Emptying takes half a second, filling a whole one.
    return {0.5f, resetCurve};
}

Routine LevelProgressBar::AnimateProgress(float target, AnimationType animationType) {
    // Read when the phase begins, so each phase starts where the last one ended.
    const float start = Progress();
    const AnimationValues animation = GetAnimationValues(animationType);
    for (float t = 0; t < 1;) {
        // The clamp makes the last step land exactly on 1: with a duration of 1 and frames of 0.3,
        // t goes 0.3, 0.6, 0.9, 1.
        t = Clamp01(t + FrameTime::Delta() / animation.duration);
        ProgressBar::SetProgress(Lerp(start, target, animation.curve.Evaluate(t)));
        co_await NextFrame();
    }
}

Routine LevelProgressBar::AnimateLevelUp(float newProgress, int newLevel) {
    co_await AnimateProgress(1, AnimationType::Increase);
    co_await AnimateProgress(0, AnimationType::Reset);
    // Started without being awaited, so the number pulses while the bar fills.
    StartRoutine(PulseLevel(newLevel));
    co_await AnimateProgress(newProgress, AnimationType::Increase);
}

Routine LevelProgressBar::PulseLevel(int newLevel) {
    levelValueText->SetText(std::to_string(newLevel));
    // Stored only once, so a pulse that starts during another does not take a swollen size for the
    // default.
    if (!defaultLevelSize)
        defaultLevelSize = levelValueRect->Size();
    for (float t = 0; t < 1;) {
        t = Clamp01(t + FrameTime::Delta());
        levelValueRect->SetSize(*defaultLevelSize * levelUpCurve.Evaluate(t));
        co_await NextFrame();
    }
}

bool LevelProgressBarController::LevelProgressBarChanged() {
    const GameManager& hub = GameManager::Instance();
    // A difference in either value is enough: 0.5 on level 3 and 0.5 on level 4 differ only in
    // level.
    return hub.ColoringSceneWasOpenedAtLeastOnce &&
           (hub.LastReceivedPlayerLevelProgress != ExperienceService::GetCurrentLevelProgress() ||
            hub.LastReceivedPlayerLevel != ExperienceService::Level());
}

void LevelProgressBarController::SyncProgress() {
    Owner().Require<LevelProgressBar>().SetProgress(ExperienceService::GetCurrentLevelProgress(),
                                                    ExperienceService::Level());
}

void LevelProgressBarController::UpdateProgress() {
    const GameManager& hub = GameManager::Instance();
    LevelProgressBar& bar = Owner().Require<LevelProgressBar>();
    // Puts the old values back first, because the animation starts from whatever the bar shows.
    bar.SetProgress(hub.LastReceivedPlayerLevelProgress, hub.LastReceivedPlayerLevel);
    bar.UpdateProgress(ExperienceService::GetCurrentLevelProgress(), ExperienceService::Level(),
                       hub.LastReceivedPlayerLevel);
}

} // namespace UI
