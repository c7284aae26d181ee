/*
 * Turns the count of completed regions into hints and progress events. The picture must set
 * TotalRegions before OnImageStateLoaded(), which derives the number of possible awards from it.
 */
#include "Coloring/Hints/ImageHintHelper.h"

#include "Core/Game/GameManager.h"
#include "Core/Saves/ImageStateManager.h"

#include <algorithm>
#include <cmath>

namespace ColoringBook {

using Game::GameManager;

int ImageHintHelper::GetHintRewardPeriod() const {
    // With 100 regions the period is max(75, 50) = 75, which allows one award; with 300 it is 150,
    // which allows two.
    return std::max(HINT_REWARD_PERIOD, TotalRegions / MAX_HINTS_PER_IMAGE);
}

void ImageHintHelper::OnImageStateLoaded() {
    hintAwardsPossible = TotalRegions / GetHintRewardPeriod();
    UpdateHintProgress();
}

void ImageHintHelper::UpdateHintProgress() const {
    const int period = GetHintRewardPeriod();
    // Past the last possible award no progress is raised.
    if (CompletedRegions < hintAwardsPossible * period)
        GameManager::Events().HintProgressChanged.Raise(std::fmod(float(CompletedRegions) / float(period), 1.0f));
}

void ImageHintHelper::TryToGrantHint() const {
    // Zero is a multiple of every period, so it is excluded by hand.
    if (CompletedRegions == 0 || CompletedRegions % GetHintRewardPeriod() != 0) {
        UpdateHintProgress();
        return;
    }
    auto& state = Saves::ImageStateManager::State();
    state.SetHintsAvailable(state.HintsAvailable() + 1);
    GameManager::Events().HintGranted.Raise();
    GameManager::Events().HintProgressChanged.Raise(0);
}

} // namespace ColoringBook
